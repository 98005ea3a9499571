/*
 * Lists the asset formats to be tried with damaged files, and says for each how to put the bytes
 * to use. An entry pairs a name with a function that makes a Trial: intact specimens, and a
 * callback that takes the bytes of a round. Most callbacks put the bytes in an Overlay, a small
 * store in front of the shared sample, load them through it and run a few steps, so that faults
 * which loading lets through can still show in playing or drawing. The sample is shared between
 * rounds, while the overlay is new in each.
 */
#include <filesystem>
#include <set>

#include "app/damaged_files/formats.h"
#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/audio/mixer.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/text.h"
#include "engine/reflect/member.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/package.h"
#include "engine/toolkit/stage.h"
#include "engine/toolkit/text_field.h"
#include "engine/toolkit/translations.h"
#include "engine/ui/graphic.h"
#include "engine/video/video_decoder.h"
#include "support/content_support.h"
#include "support/picture.h"
#include "worldmap/streaming/placed_tiles.h"

namespace Testing {
namespace {

namespace Files = Engine::Files;
namespace Toolkit = Engine::Toolkit;
using Engine::Require;
using Engine::Template;
using Texts = std::vector<std::string>;

/// A short frame, and then two that reach the end of most effects.
constexpr std::array kSteps{kFrame, 0.3, 2.0};
constexpr size_t kLargestTemplate = 9000;

// Serves both as the stage of the staged rounds and as a specimen in Scenes. Show looks the canvas
// up by its name, so the two have to agree.
constexpr const char* kStage = R"({"type": "Scene", "objects": [
    {"tag": "MainCamera", "position": [0, 4, -5], "rotation": [35, 0, 0],
     "components": [{"type": "Engine.Camera", "renderPostProcessing": true}]},
    {"name": "Canvas", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Canvas"}]},
    {"rotation": [50, 30, 0], "components": [{"type": "Engine.Light", "shadows": true}]}]})";
/// What most components look for on their object.
constexpr const char* kHost = R"({"type": "Template", "components": [
    {"type": "Engine.RectTransform"}, {"type": "Engine.BoxCollider"}, {"type": "Engine.Rigidbody", "isKinematic": true},
    {"type": "Engine.MeshFilter", "sharedMesh": {"type": "Mesh", "primitive": "Cube"}},
    {"type": "Engine.MeshRenderer", "sharedMaterial": {"type": "Material", "shader": "Engine/Lit"}},
    {"type": "Engine.SpriteRenderer", "sprite": "Assets/GameRes/UI/Coin.png"}]})";
constexpr const char* kCube = R"({"type": "Mesh", "primitive": "Cube"})";
constexpr const char* kPlain = R"({"type": "Material", "shader": "Engine/Lit"})";
constexpr const char* kPicture = "Assets/GameRes/UI/Coin.png";

/// The sample's sources. What is imported from them stays, so a round pays only for its own file.
struct SampleStore : Engine::AssetStore {
  SampleStore() {
    const std::string folders = Require(Files::Read(BuildFolder() + "/sample/content-folders.txt"), "the sample");
    for (const std::string_view folder : Engine::Split(Engine::Trim(folders), '\n')) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Keys are paths relative to their folder: "/c/base/Assets/a.png" under "/c/base" becomes
        // "Assets/a.png", the extra character being the slash. Where two folders hold the same
        // path, the later one wins.
        locations[entry.path().string().substr(folder.size() + 1)] = entry.path();
      }
    }
    // Locations are files on disk, so texts from this source are written out first. SampleFiles
    // sees them too, so the host can become a specimen itself.
    locations["Assets/Stage.scene"] = OnDisk(kStage, "stage");
    locations["Assets/Host.prefab"] = OnDisk(kHost, "host");
    locations["Assets/slide.json"] = OnDisk(Specimen("clip.json"), "slide");
  }

  std::optional<std::string> ReadFile(const std::string& path) override {
    return locations.contains(path) ? Files::Read(locations[path]) : std::nullopt;
  }

  std::map<std::string, std::string> locations;
};

SampleStore& Sample() { return Engine::Lasting<SampleStore>(); }

/// A few files in front of the sample's.
class Overlay : public MemoryStore {
  using MemoryStore::MemoryStore;
  // Decides for each path, so a damaged file can still refer to the sample's intact ones without
  // their being imported again. The cast gives both branches a common type.
  AssetStore& StoreOf(const std::string& path) override {
    return files.contains(path) ? static_cast<AssetStore&>(*this) : Sample();
  }
};

void Play() {
  for (const double step : kSteps) {
    Engine::Time::UseFixedStep(step);
    Step();
  }
}

/// Each round starts on a bare, lit stage.
Trial Staged(Texts specimens, std::function<void(const std::string&)> use) {
  // Done once, when the trial is made; only the scene is loaded again in each round.
  UseSampleContent();
  OpenWindow(32, 32);
  return {std::move(specimens), [use = std::move(use)](const std::string& bytes) {
            Engine::Scenes::Load(*Sample().Load<Engine::SceneAsset>("Assets/Stage.scene"));
            use(bytes);
          }};
}

void Show(Overlay& store, const std::string& path) {
  const auto object = Instantiate(Require(store.Load<Template>(path), path).Root());
  if (object && object->GetComponent<Engine::Graphic>()) {
    object->GetTransform().SetParent(Engine::GameObject::Find("/Canvas")->GetTransform(), false);
  }
  Play();
  // Checked again because a component may have destroyed its object while it played.
  if (object) DestroyImmediate(*object);
}

/// The file is "Assets/Specimen" + `extension`, and is used by an object with these components.
Trial UsedBy(const std::string& components, const std::string& extension, Texts specimens) {
  // The user is intact and names the specimen by its path, so the damage is met through a
  // reference.
  const std::string user = R"({"type": "Template", "children": [{"name": "Arm"}], "components": [)" + components + "]}";
  return Staged(std::move(specimens), [=](const std::string& bytes) {
    Overlay store({{"Assets/Specimen" + extension, bytes}, {"Assets/User.prefab", user}});
    Show(store, "Assets/User.prefab");
  });
}

// Both arguments are inserted as they are, so each is either a JSON object such as kCube or a path
// with its own quotes. SpriteOf adds the quotes itself.
std::string Solid(std::string_view mesh, std::string_view material) {
  return fmt::format(R"({{"type": "Engine.MeshFilter", "sharedMesh": {}}},
                        {{"type": "Engine.MeshRenderer", "sharedMaterial": {}}})",
                     mesh, material);
}

std::string SpriteOf(std::string_view path) {
  return fmt::format(R"({{"type": "Engine.SpriteRenderer", "sprite": "{}"}})", path);
}

Texts SampleFiles(std::string_view extension) {
  Texts found;
  for (const auto& [path, location] : Sample().locations) {
    if (path.ends_with(extension)) found.push_back(SampleFile(path));
  }
  return found;
}

/// The sample's small templates, as far as each states a class that none before it did.
Texts VariedTemplates() {
  Texts varied;
  std::set<std::string> classes;
  for (const std::string& text : SampleFiles(".prefab")) {
    if (text.size() > kLargestTemplate) continue;
    const size_t known = classes.size();
    const auto pieces = Engine::Split(text, '"');
    for (size_t i = 0; i + 2 < pieces.size(); ++i) {
      // Split at the quotes, "type": "Engine.Light" gives type, a colon with a space, and
      // Engine.Light, so the value stands two pieces after its key.
      if (pieces[i] == "type") classes.emplace(pieces[i + 2]);
    }
    // After a template with classes A and B, one with only A is dropped and one with A and C is
    // kept. The paths come sorted, so the same sample gives the same choice.
    if (classes.size() > known) varied.push_back(text);
  }
  return varied;
}

/// A template for each component that has fields.
Texts EveryComponent() {
  Texts templates;
  for (const Engine::TypeInfo* type : Engine::TypeInfo::All()) {
    if (!type->make_component || type->Members().fields.empty()) continue;
    // The host template supplies the collider, mesh and renderers, so the component finds beside
    // it what it may ask for. The doubled braces are fmt's way to write single ones.
    templates.push_back(
        fmt::format(R"({{"type": "Template", "template": "Assets/Host.prefab", "components": [{{"type": "{}"}}]}})",
                    type->FullName()));
  }
  return templates;
}

// Here the bytes are the template itself, with no user in between. A model loads as a template
// too, so the extension can be changed.
Trial Templates(Texts specimens, const std::string& extension = ".prefab") {
  return Staged(std::move(specimens), [path = "Assets/Specimen" + extension](const std::string& bytes) {
    Overlay store(ContentFiles{{path, bytes}});
    Show(store, path);
  });
}

Trial Scenes() {
  return Staged({SampleFile("Assets/AppRes/Scenes/Update.scene"), kStage}, [](const std::string& bytes) {
    Overlay store(ContentFiles{{"a.scene", bytes}});
    Engine::Scenes::Load(Require(store.Load<Engine::SceneAsset>("a.scene"), "the scene"));
    Play();
  });
}

Trial Pipelines() {
  return Staged(SampleFiles(".pipeline"), [](const std::string& bytes) {
    Overlay store(ContentFiles{{"a.pipeline", bytes}});
    Engine::Graphics::SetPipeline(store.Load<Engine::PipelineAsset>("a.pipeline"));
    MakeQuad({0, 0, 1, 1}, 0, MakeMaterial(kRed));
    Step();
    // Taken off again so that later rounds are not drawn through it.
    Engine::Graphics::SetPipeline(nullptr);
  });
}

Trial Animators() {
  return Staged({Specimen("animator.json")}, [](const std::string& bytes) {
    Overlay store(ContentFiles{{"a.controller", bytes}});
    const auto animator = Make<Engine::Animator>();
    Engine::GameObject::Create("Arm", animator->GetTransform());
    animator->SetController(store.Load<Engine::AnimatorController>("a.controller"));
    // The parameters are set one at a time with a Play after each, so that states reached by
    // either get to run.
    animator->SetTrigger("go");
    Play();
    animator->SetInteger("level", 9);
    Play();
  });
}

Trial Models() {
  return Staged({Specimen("rig.gltf")}, [](const std::string& bytes) {
    // The model is used twice: as the base template and, by the name after the #, as the source of
    // a clip.
    Overlay store({{"Assets/Rig.gltf", bytes}, {"Assets/User.prefab", R"({"type": "Template",
        "template": "Assets/Rig.gltf", "components": [{"type": "Engine.Animation", "clip": "Assets/Rig.gltf#wave"}]})"}});
    Show(store, "Assets/User.prefab");
  });
}

void ShowPackage(const std::string& description) {
  using Toolkit::Package;
  // A package stays registered after its round, so the name has to be freed first.
  if (Package::Find("Shop")) Package::Remove("Shop");
  Package::Add("Shop", [&](const std::string&, const std::string& extension, const Engine::TypeInfo& wanted) {
    // The description is the .bytes file; whatever else the package asks for is the sample's
    // picture.
    return Package::File{extension == ".bytes" ? std::make_shared<Engine::TextAsset>(description)
                                               : Sample().Load(kPicture, wanted)};
  });
  const auto screen = Package::CreateObject("Shop", "Screen");
  Toolkit::Stage::Root().AddChild(*screen);
  Step();
  screen->Dispose();
}

Trial Strings() {
  return Staged({Specimen("strings.xml")}, [package = Specimen("package.json")](const std::string& bytes) {
    Toolkit::Translations::SetSource(bytes);
    ShowPackage(package);
  });
}

void Listen(std::shared_ptr<Engine::AudioClip> clip) {
  Engine::Mixer mixer;
  mixer.Play(std::move(clip), 1, true);
  std::vector<Engine::StereoSample> out(4096);
  mixer.Mix(out);
}

void Watch(const std::string& bytes) {
  // The decoder opens a path, so the bytes go to disk first.
  const std::string path = OnDisk(bytes);
  Engine::VideoDecoder decoder(path);
  // The size_t comes first so that the whole product is worked out in it: 30000 by 30000 pixels
  // need 3.6 billion bytes, more than a 32-bit int holds.
  std::vector<uint8_t> picture(size_t{4} * decoder.Width() * decoder.Height());
  for (double seconds = 0; !decoder.HasEndedAt(seconds); seconds += 2) decoder.ShowAt(seconds, picture);
  Listen(Engine::VideoDecoder::ReadSound(path));
}

/// The text forms have the control characters 1 to 5 between their fields; the specimens spell those "|;/~\n".
std::string MapText(std::string text) {
  constexpr std::string_view kSpelling = "|;/~\n";
  for (char& c : text) {
    // The place in the spelling plus one: '|' at 0 becomes 1 and the newline at 4 becomes 5.
    if (const size_t level = kSpelling.find(c); level != std::string_view::npos) c = static_cast<char>(level + 1);
  }
  return text;
}

constexpr const char* kTextBrief = "wood;90;1;0;1;300201/wood;0;0;1;0;1|2|3|4/bare;180;1;1;1;7/wood;270;1;0;0;300209";
constexpr const char* kTextTiles =
    "wood~a/b/c~Grove_oak;10|0|20|45|1|1|1;90|0|90|0|2|2|2/river;5|0|5|0|1|1|1|-1\nbare~a~old_tree_0;1|2|3|4|5|6|7";

/// Places the tiles of the map's corner at a near and a far level, and draws something where their objects stand.
void ShowMap(const WorldMap::MapTables& tables) {
  constexpr Engine::Rect kCorner{0, 0, 400, 400};
  const auto material = MakeMaterial(kRed);
  for (const int level : {0, WorldMap::kFirstWholeTileLevel}) {
    WorldMap::PlacedTiles placed;
    placed.ReadData(tables, {0, 0}, level, WorldMap::kTileWidth, WorldMap::kTileWidth);
    for (const auto& objects : {placed.GetDataInRange(kCorner), placed.GetTilePlaneDataInRange(kCorner)}) {
      for (const WorldMap::MapObjectData& object : objects) {
        // Whatever turn and scale were read go into a transform and are drawn by the Step at the
        // end.
        Engine::Transform& transform = MakeQuad({0, 0, 1, 1}, 0, material)->GetTransform();
        transform.SetLocalEulerAngles({0, object.m_rot_y, 0});
        transform.SetLocalScale(object.m_scale);
      }
    }
  }
  Step();
}

/// One of a map's two files is damaged in a round; the other is read once.
Trial Map(bool binary, bool damage_brief) {
  using WorldMap::MapTables;
  const auto read = [binary](MapTables& tables, bool brief, const std::string& bytes) {
    if (brief) return binary ? tables.ReadBinaryBrief(bytes, {0, 0, 40}) : tables.ReadTextBrief(bytes, {0, 0, 2});
    binary ? tables.ReadBinaryTemplates(bytes, 0) : tables.ReadTextTemplates(bytes, 0);
  };
  const auto file = [binary](bool brief) {
    if (!binary) return MapText(brief ? kTextBrief : kTextTiles);
    return SampleFile(brief ? "Assets/Arts/land/MapData/brief.bytes" : "Assets/Arts/land/MapData/tiles.bytes");
  };
  MapTables other;
  // With damage_brief set, this reads the intact tiles and the rounds read the brief; without it,
  // the other way round. The readers therefore have to work in either order.
  read(other, !damage_brief, file(!damage_brief));
  return Staged({file(damage_brief)}, [=](const std::string& bytes) {
    // A fresh copy, so that what a damaged file leaves in the tables does not reach the next
    // round.
    MapTables tables = other;
    // What was read before a fault stays in use.
    const std::string fault = ErrorOf([&] { read(tables, damage_brief, bytes); });
    ShowMap(tables);
    // Thrown only after the drawing, so that the partly read tables are tried and the caller still
    // learns of the fault. The text goes in as an argument because it may hold braces.
    if (!fault.empty()) throw Engine::Error("{}", fault);
  });
}

}  // namespace

std::string SampleFile(const std::string& path) { return Require(Sample().ReadFile(path), path); }

// Entries hold functions and not finished trials, so specimens are read and the window is opened
// only for a format whose trial is made.
std::vector<Format> AssetFormats() {
  const std::string shaded = R"({"type": "Material", "shader": "Assets/Specimen.shader"})";
  // Encoded from the sample's PNG, and only when the Jpg trial is made.
  const auto jpg = [] { return Engine::Bitmap::Decode(SampleFile(kPicture)).EncodeJpg(); };
  return {
      {"Template", 200, [] { return Templates(VariedTemplates()); }},
      {"Component", 400, [] { return Templates(EveryComponent()); }},
      {"Scene", 40, &Scenes},
      {"Material", 60, [] { return UsedBy(Solid(kCube, R"("Assets/Specimen.mat")"), ".mat", SampleFiles(".mat")); }},
      {"Atlas", 60, [] { return UsedBy(SpriteOf("Assets/Specimen.atlas#a"), ".atlas", {Specimen("atlas.json")}); }},
      {"Mesh", 100,
       [] {
         return UsedBy(Solid(R"("Assets/Specimen.asset")", kPlain), ".asset", {Specimen("mesh.json"), kCube});
       }},
      {"Shader", 50, [=] { return UsedBy(Solid(kCube, shaded), ".shader", SampleFiles(".shader")); }},
      {"Png", 60, [] { return UsedBy(SpriteOf("Assets/Specimen.png"), ".png", {SampleFile(kPicture)}); }},
      {"Jpg", 60, [=] { return UsedBy(SpriteOf("Assets/Specimen.jpg"), ".jpg", {jpg()}); }},
      {"Gltf", 100, &Models},
      {"Glb", 60, [] { return Templates({SampleFile("Assets/City/Models/Stone.glb")}, ".glb"); }},
      {"Clip", 80,
       [] {
         return UsedBy(R"({"type": "Engine.Animation", "clip": "Assets/Specimen.json"})", ".json",
                       {Specimen("clip.json")});
       }},
      {"Animator", 80, &Animators},
      {"Timeline", 80,
       [] {
         return UsedBy(R"({"type": "Engine.PlayableDirector", "playableAsset": "Assets/Specimen.json"})", ".json",
                       {Specimen("timeline.json")});
       }},
      {"Pipeline", 50, &Pipelines},
      {"UiPackage", 120, [] { return Staged({Specimen("package.json")}, &ShowPackage); }},
      {"UiStrings", 40, &Strings},
      {"Wav", 150,
       [] {
         // Decoding sound needs neither scene nor window, so this is a bare Trial without Staged,
         // as is the one for video.
         return Trial{SampleFiles("Click.wav"),
                      [](const std::string& bytes) { Listen(Engine::AudioClip::FromWav(bytes)); }};
       }},
      {"Mp4", 40,
       [] {
         return Trial{{Specimen("clip.mp4")}, &Watch};
       }},
      {"BinaryMapBrief", 15, [] { return Map(true, true); }},
      {"BinaryMapTiles", 15, [] { return Map(true, false); }},
      {"TextMapBrief", 50, [] { return Map(false, true); }},
      {"TextMapTiles", 50, [] { return Map(false, false); }},
  };
}

}  // namespace Testing
