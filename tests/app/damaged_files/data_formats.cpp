/*
 * Builds the trials for data files: good specimens, and a function that hands given bytes to the
 * code that reads such a file. Specimens come from a small packed game, from sample files, from
 * encoders or from noise. DataFormats() pairs each builder with a name and a number of rounds. A
 * builder runs only when its Format is prepared, so that folders, settings and Lua state are set
 * up within the test. A use throws to refuse its file, and OnDisk() serves the readers that take a
 * path.
 */
#include <google/protobuf/descriptor.pb.h>

#include <fstream>
#include <lua.hpp>

#include "app/damaged_files/formats.h"
#include "content/boot/app_language.h"
#include "content/boot/version_document.h"
#include "content/cipher/encrypt_util.h"
#include "content/manifest/manifest_version_file.h"
#include "content/manifest/pack_file.h"
#include "content/resources/assets_util.h"
#include "content/runtime/updater.h"
#include "content/versions/get_download_size.h"
#include "content/versions/unpack_binary.h"
#include "content/versions/versions.h"
#include "engine/application/application.h"
#include "engine/application/settings.h"
#include "engine/base/files.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/bundles/builtin_content.h"
#include "engine/lua/lua_env.h"
#include "framework/modules/builtin_modules.h"
#include "framework/utils/framework_settings.h"
#include "pack/outputs.h"
#include "support/boot_support.h"
#include "support/content_support.h"
#include "support/test_server.h"
#include "worldmap/fog/war_fog_mgr.h"
#include "worldmap/nobuild/no_build_data.h"
#include "worldmap/nobuild/no_build_grids.h"

namespace Testing {
namespace {

namespace Application = Engine::Application;
namespace Files = Engine::Files;
using Content::EncryptUtil;
using Engine::Require;
using Ostrel::Versions;
using Tolvane::AssetsUtil;

// Cart needs Wheel and Wheel needs Nail, so that loading one prefab has to follow references
// through the others.
const ContentFiles kSmallGame{
    {"Assets/Prefabs/Cart.prefab", R"({"type": "Template", "children": [{"template": "Assets/Parts/Wheel.prefab"}]})"},
    {"Assets/Parts/Wheel.prefab", R"({"type": "Template", "children": [{"template": "Assets/Iron/Nail.prefab"}]})"},
    {"Assets/Iron/Nail.prefab", R"({"type": "Template"})"}};

std::string Read(const std::string& path) { return Require(Files::Read(path), path); }
std::string PackedFolder() { return ScratchFolder() + "/packed"; }

Trial Manifests() {
  UseContent(kSmallGame);
  return {{Read(PackedFolder() + "/main")}, [](const std::string& bytes) {
            const auto manifest = std::make_shared<Ostrel::Manifest>();
            manifest->name = PackedFolder();
            manifest->onReadAsset = &Versions::OnReadAsset;
            manifest->Load(OnDisk(bytes));
            // Must precede the size queries and the loads, which go through the static Versions
            // and AssetsUtil and not through this object.
            Versions::Override(manifest);
            Versions::GetDownloadSizeAsync();
            Versions::GetDownloadSizeWithAssetsAsync(manifest->AllAssetPaths());
            // Asked for by its bare file name, while the load below gives a full path, so that
            // both ways of naming meet the damaged manifest.
            const int64_t late = AssetsUtil::LoadGameObjectAsync(0, "Cart.prefab", {});
            // Frames must pass before the handle is recycled, or the asynchronous load would be
            // given back before it had time to run.
            Step(kLoadFrames);
            AssetsUtil::Recycle(late);
            AssetsUtil::Recycle(AssetsUtil::LoadGameObject(0, "Assets/Parts/Wheel.prefab", nullptr));
            Step(kLoadFrames);
          }};
}

Trial SideFiles() {
  UseContent(kSmallGame);
  return {{Read(PackedFolder() + "/main.version")},
          [](const std::string& bytes) { Ostrel::ManifestVersionFile::Load(OnDisk(bytes)); }};
}

Trial Bundles() {
  return {{Engine::Archive::Build(kSmallGame)}, [](const std::string& bytes) {
            const auto bundle = Engine::AssetBundle::LoadFromFile({OnDisk(bytes)});
            // An archive may open although its content is damaged, so one asset is resolved as
            // well.
            Require(bundle, "the bundle").Resolve(kSmallGame.rbegin()->first, Engine::TypeOf<Engine::Asset>());
          }};
}

Trial PackFiles() {
  UseContent(kSmallGame);
  // OnDisk is called for the path it answers: its default name makes that "/file" in the scratch
  // folder, which the next line reads back.
  Ostrel::WritePackFile(OnDisk(""), PackedFolder(), Versions::Manifests.front()->bundles);
  return {{Read(ScratchFolder() + "/file")}, [](const std::string& bytes) {
            // Clears what an earlier round unpacked. It has to come before OnDisk, which creates
            // the folder again and puts main.bin into it.
            Files::RemoveFolder(ScratchFolder() + "/unpacked");
            const auto unpack = Versions::UnpackAsync(OnDisk(bytes, "unpacked/main.bin"));
            // An unpacking that does not end fails the test, whereas an error that it reports is
            // thrown below and counts as a refusal.
            ASSERT_TRUE(Await([&] { return unpack->isDone(); }));
            if (!unpack->error.empty()) throw Engine::Error("{}", unpack->error);
          }};
}

Trial CipherFiles() {
  Engine::Settings::Open(SampleFolder());
  Trial trial{{}, [](const std::string& bytes) { Require(EncryptUtil::FileDecryptToBytes(OnDisk(bytes)), "text"); }};
  // One specimen for each cipher. Rounds take the specimens in turn, so of 60 rounds the 30 even
  // ones damage AES and the 30 odd ones RC4.
  for (const Content::EMEncryp cipher : {Content::EMEncryp::AES, Content::EMEncryp::RC4}) {
    const std::string path = OnDisk(Noise(100));
    EncryptUtil::FileEncrypt(path, cipher);
    // Read within the loop, because the next pass writes to the same scratch path.
    trial.specimens.push_back(Read(path));
  }
  return trial;
}

Trial TextTables() {
  return {{SampleFile("Assets/AppRes/Scenes/Language.xml")}, [](const std::string& bytes) {
            App::AppLanguage texts;
            texts.Read(Engine::TextAsset(bytes));
            texts.Get("Tip");
          }};
}

/// Boots with `path` replaced.
Trial AtBoot(const std::string& path, std::string specimen = {}) {
  // Comes before the return below, where Read(path) may want a file that this writes.
  Pack::WriteApplication(BootContent(), {.folder = Application::DataPath()});
  const auto boot = [path](const std::string& bytes) {
    // The damaged file has to be in place before the settings are opened and the boot begins.
    Files::Write(path, bytes);
    Engine::Settings::Open(Application::DataPath());
    Engine::BuiltinContent::LoadFirstScene();
    Ostrel::Updater::InitializeOnLoad();
    Step(10);
    // Called outright, so that encryption and the framework settings are used whether or not the
    // boot came to them.
    EncryptUtil::FileEncrypt(OnDisk("text"), Content::EMEncryp::AES);
    Framework::FrameworkSettings::Get();
    // A boot that goes on quietly but never reaches its start scene counts as a refusal too.
    Require(Engine::GameObject::Find("Started"), "the start scene");
  };
  // Without a specimen the packed file is its own. The final true asks for a process of its own,
  // so that each round boots afresh.
  return {{specimen.empty() ? Read(path) : std::move(specimen)}, boot, true};
}

Format SettingsFormat(const std::string& name, const std::string& specimen = {}) {
  // The path is put together inside the lambda, because the list of formats is built before any
  // test runs.
  return {name, 8, [=] { return AtBoot(fmt::format("{}/Settings/{}.json", Application::DataPath(), name), specimen); }};
}

Trial Preferences() {
  return AtBoot(Application::PersistentDataPath() + "/preferences.json",
                R"({"versionA": 1, "versionB": 1, "versionC": 0, "versionD": 0, "versionE": 7})");
}

Trial NoBuildGrids() {
  const auto cells = static_cast<size_t>(WorldMap::kTileWidth * WorldMap::kTileWidth);
  // The header, then one byte for each cell of the square.
  return {{Noise(WorldMap::NoBuildData::HEADER_SIZE + cells)}, [](const std::string& bytes) {
            OnDisk(bytes, "app/grid");
            WorldMap::NoBuildData data("grid");
            data.OpenDataFile();
            WorldMap::NoBuildGrids(0, 0).Collect(data, 1);
          }};
}

/// As the explored tiles and as the disabled ones.
Trial FogFiles() {
  constexpr int kSide = 20;
  // One bit for each tile: 20 * 20 / 8 = 50 bytes.
  return {{Noise(kSide * kSide / 8)}, [](const std::string& bytes) {
            WorldMap::FogGrid& grid = WorldMap::WarFogMgr::Grid();
            WorldMap::WarFogMgr::LoadDisabled(OnDisk(bytes), 0);
            grid.Install(0, bytes);
            grid.BuildConnections(0, 0, true);
            // The answers are dropped; what counts is that lookups in damaged data come to an end.
            grid.ForEachTile(0, 0, kSide, [&](int x, int y) { grid.HasDisabledAt(x, y); });
            grid.FindGroupForUseItem(WorldMap::FogGrid::GROUP_SIZE, 0.5f, 1, 1);
          }};
}

/// `script` finds the file in the global `bytes`.
Trial ByScript(const std::string& script, std::string specimen) {
  return {{std::move(specimen)}, [script](const std::string& bytes) {
            // Pushed with its length, since the bytes may hold zeros, at which a C string would
            // end. Setting the global pops the string again, so the Lua stack does not grow from
            // round to round.
            lua_pushlstring(Lua().State(), bytes.data(), bytes.size());
            lua_setglobal(Lua().State(), "bytes");
            Lua().DoString(script);
          }};
}

Trial Codec(const std::string& module, const std::string& encode, const std::string& decode) {
  Framework::PreloadBuiltinModules(Lua().State());
  // The encoder makes its own specimen, with a text, a fraction, a negative number, an integer
  // beyond 32 bits (1 << 40), nested tables and an empty one. Doubled braces stand for single ones
  // in fmt.
  const auto specimen =
      Lua().DoString(fmt::format("return require('{}').{} {{ name = 'Aldric', path = {{ 0.5, -1, 1 << 40 }}, army = {{ "
                                 "{{ ready = true }}, {{}} }} }}",
                                 module, encode));
  return ByScript(fmt::format("require('{}').{}(bytes)", module, decode), specimen.As<std::string>());
}

/// The schema of schemas is a message of its own kind, and so serves as both.
Trial Protobuf() {
  Framework::PreloadBuiltinModules(Lua().State());
  google::protobuf::FileDescriptorSet schema;
  schema.GetDescriptor()->file()->CopyTo(schema.add_file());
  // The test uses the undamaged specimen first, so the global `schema` keeps good bytes for all
  // later rounds; this needs the same Lua state throughout. pb.clear() drops the types of the
  // round before. Damaged bytes are then decoded by their own schema if it loads, otherwise by the
  // good one.
  return ByScript(R"(local pb, name = require "pb", "google.protobuf.FileDescriptorSet"
                     schema = schema or bytes
                     pb.clear()
                     assert(pb.load(bytes) or pb.load(schema))
                     pb.encode(name, pb.decode(name, bytes)))",
                  schema.SerializeAsString());
}

}  // namespace

std::string Specimen(const std::string& name) {
  return Read(SourceFolder() + "/tests/app/damaged_files/specimens/" + name);
}

std::string OnDisk(const std::string& bytes, const std::string& name) {
  std::string path = ScratchFolder() + "/" + name;
  // The name may contain folders, as "unpacked/main.bin" does.
  Files::CreateFolder(std::string(Files::Folder(path)));
  // The stream is a temporary, closed at the end of this statement, so the file is complete when
  // its path is answered.
  std::ofstream(path, std::ios::binary) << bytes;  // An atomic write would wait for the disk.
  return path;
}

std::vector<Format> DataFormats() {
  // The number is the count of rounds: 8 for the formats that boot in their own process, up to 200
  // for bundles and the Lua codecs.
  return {
      {"Manifest", 100, &Manifests},
      {"SideFile", 50, &SideFiles},
      {"VersionDocument", 150,
       [] {
         return Trial{{Specimen("version.json")},
                      [](const std::string& bytes) { App::VersionDocument::Parse(bytes, "store", "tester"); }};
       }},
      {"TextTable", 100, &TextTables},
      {"Bundle", 200, &Bundles},
      {"PackFile", 60, &PackFiles},
      {"CipherFile", 60, &CipherFiles},
      {"Preferences", 8, &Preferences},
      SettingsFormat("AppConfig"),
      SettingsFormat("AppVersion"),
      SettingsFormat("PlayerSettings"),
      SettingsFormat("EncryptSettings"),
      SettingsFormat("FrameworkSettings"),
      SettingsFormat("Layers", R"({"type": "Layers", "names": {"FogCollider": 8}})"),
      {"NoBuildGrid", 10, &NoBuildGrids},
      {"FogFile", 50, &FogFiles},
      {"LuaSource", 100,
       [] {
         return Trial{{SampleFile("Assets/Script/Lua/Lib/Scope.lua")},
                      [](const std::string& bytes) { Lua().DoString(bytes); }};
       }},
      {"Protobuf", 30, &Protobuf},
      {"Msgpack", 200, [] { return Codec("cmsgpack", "pack", "unpack"); }},
      {"Bson", 200, [] { return Codec("bson", "encode", "decode"); }},
  };
}

}  // namespace Testing
