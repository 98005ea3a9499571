// Assets, bundles, scenes and asset packs: their reference counts, their failures and their unloading.
#include <algorithm>

#include "content/download/download.h"
#include "content/loadables/asset.h"
#include "content/loadables/bundle.h"
#include "content/loadables/instantiate_object.h"
#include "content/loadables/raw_file.h"
#include "content/loadables/scene.h"
#include "content/loadables/scene_object.h"
#include "content/packs/asset_pack.h"
#include "content/packs/asset_pack_initializer.h"
#include "content/versions/versions.h"
#include "engine/application/application.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/bundles/archive.h"
#include "engine/device/device.h"
#include "support/content_support.h"
#include "support/test_server.h"

namespace {

namespace Files = Engine::Files;
using namespace Ostrel;
using namespace Testing;
using Engine::GameObject;

constexpr const char* kNote = "Assets/Text/note.txt";
constexpr const char* kTower = "Assets/Prefabs/Tower.prefab";
const Engine::TypeInfo& Text() { return Engine::TypeOf<Engine::TextAsset>(); }

// The asset's `bundle` is an index into the first manifest's list. The lookup is dereferenced
// unchecked, so the path must be one that the content lists.
const BundleInfo& BundleOf(const std::string& path) {
  return Versions::Manifests[0]->bundles[Versions::GetAsset(path)->bundle];
}

std::string FileOf(const std::string& path) { return ScratchFolder() + "/packed/" + BundleOf(path).name; }

std::string SceneWith(const std::string& object) {
  return R"({"type": "Scene", "objects": [{"name": ")" + object + R"("}]})";
}

// The content holds a chain over three folders, Tower to Top to Flag, which ends up in three
// bundles, and two texts that share one bundle. The reference counts and cache sizes that the
// tests expect rest on this layout, so a file added or moved here can change them.
class Loadables : public testing::Test {
 protected:
  Loadables() {
    UseContent(
        {{kNote, "a note"},
         {"Assets/Text/other.txt", Noise(2000)},
         {kTower, R"({"type": "Template", "children": [{"template": "Assets/Parts/Top.prefab"}]})"},
         {"Assets/Parts/Top.prefab", R"({"type": "Template", "children": [{"template": "Assets/Bits/Flag.prefab"}]})"},
         {"Assets/Bits/Flag.prefab", R"({"type": "Template"})"},
         {"Assets/A/Scenes/A.scene", SceneWith("In A")},
         {"Assets/B/Scenes/B.scene", SceneWith("In B")},
         {"Assets/B/Scenes/Broken.scene", R"({"type": "Scene", "objects": 7})"},
         {"Assets/C/Scenes/Extra.scene", SceneWith("In Extra")}});
  }

  // Runs frames before it looks, because a released loadable leaves the caches only in a later
  // step. The call therefore changes state: pending callbacks fire during it.
  static bool NothingIsLoaded() {
    Step(kLoadFrames + 2);
    return Asset::Cache.empty() && Bundle::Cache.empty() && Loadable::Loading.empty();
  }

  // Returns once the scene is done, which includes having failed, so the caller has to look at
  // `error` or `status`. The request is not released here.
  static std::shared_ptr<Scene> LoadScene(const std::string& path, bool additive = false) {
    const auto scene = Scene::LoadAsync(path, {}, additive);
    EXPECT_TRUE(StepUntil([&] { return scene->isDone(); }));
    return scene;
  }
};

TEST_F(Loadables, RequestsShareOneAssetUntilTheLastRelease) {
  int calls = 0;
  const auto count = [&](Asset&) { ++calls; };
  // Both callbacks are held back until the next step, although the synchronous `Load` below has
  // finished the asset by then: its text can be read while `calls` is still 0.
  const auto asset = Asset::LoadAsync(kNote, Text(), count);
  EXPECT_EQ(Asset::LoadAsync(kNote, Text(), count), asset);
  EXPECT_EQ(Asset::Load(kNote, Engine::TypeOf<GameObject>()), asset) << "the first type wins";
  EXPECT_EQ(asset->Get<Engine::TextAsset>()->Text(), "a note");
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 2);

  const auto neighbour = Asset::Load("Assets/Text/other.txt", Text());
  // The bundle is held once by each asset loaded from it, not by each request, so the repeated
  // requests for the note and the single one for its neighbour make 2.
  EXPECT_EQ(Bundle::Cache.at(BundleOf(kNote).name)->referenceCount(), 2);
  for (int i = 0; i < 4; ++i) asset->Release();
  EXPECT_EQ(Asset::Load(kNote, Text()), asset);
  Step();
  EXPECT_EQ(asset->status, LoadableStatus::SuccessToLoad) << "it was requested again before the unload pass";
  asset->Release();
  Step();
  EXPECT_EQ(asset->status, LoadableStatus::Unloaded);
  EXPECT_EQ(Bundle::Cache.size(), 1);
  neighbour->Release();
  EXPECT_TRUE(NothingIsLoaded());
}

TEST_F(Loadables, FollowReferencesAcrossBundlesAndUnloadThemAll) {
  const auto tower = Asset::LoadAsync("Tower.prefab", Engine::TypeOf<GameObject>());
  Step(kLoadFrames);
  // A `Ref` turns false when its object is destroyed. It is taken while the tower is loaded, so
  // that the last check can show that unloading destroyed the template's objects too.
  const Engine::Ref<GameObject> root = tower->Get<Engine::Template>()->Root();
  EXPECT_TRUE(root->GetTransform().Find("Top/Flag"));
  EXPECT_EQ(Bundle::Cache.size(), 3);
  tower->Release();
  EXPECT_TRUE(NothingIsLoaded());
  EXPECT_FALSE(root);
}

TEST_F(Loadables, ASpentBudgetPutsOffLoadingAndUnloading) {
  const auto released = Asset::Load(kTower, Engine::TypeOf<GameObject>());
  Asset::Load(kNote, Text());
  Step(2);
  // The note is already loaded, so this request only queues a callback. When it runs in the step
  // below, it moves the clock on by 11 milliseconds in the middle of the frame's work, which
  // spends the budget; what is left to load or unload waits for the following step.
  Asset::LoadAsync(kNote, Text(), [](Asset&) { Engine::Time::Advance(0.011); });
  Asset::Load("Assets/Text/other.txt", Text());
  released->Release();
  Step();
  EXPECT_FALSE(Loadable::Loading.empty());
  EXPECT_EQ(released->status, LoadableStatus::SuccessToLoad);
  Step();
  EXPECT_EQ(released->status, LoadableStatus::Unloaded);
}

TEST_F(Loadables, AFailureCallsBackItsSoleRequesterAndLeavesNothingBehind) {
  const LogCapture log;
  // The callback writes to a local variable, so it has to run before the lambda returns; the
  // frames that `NothingIsLoaded` steps through see to that. Nobody releases the asset: a failed
  // load must leave the caches by itself.
  const auto failure = [](const std::string& path, const Engine::TypeInfo& type) {
    std::string error = "never called back";
    Asset::LoadAsync(path, type, [&](Asset& asset) { error = asset.error; });
    EXPECT_TRUE(NothingIsLoaded());
    return error;
  };
  EXPECT_FALSE(Asset::Load("unlisted", Text()));
  EXPECT_TRUE(log.Has("FileNotFoundException unlisted"));
  EXPECT_EQ(failure(kNote, Engine::TypeOf<GameObject>()), "asset == null");

  Files::Remove(FileOf(kNote));
  EXPECT_EQ(failure(kNote, Text()), "assetBundle == null");
  EXPECT_EQ(log.Count("Unable to load BundledAsset Assets/Text/note.txt with error: assetBundle == null"), 1);
  EXPECT_EQ(Asset::Load(kNote, Text())->error, "dependencies.assetBundle == null");

  Versions::Manifests[0]->bundles[BundleOf(kTower).id].deps.push_back(99);
  EXPECT_EQ(failure(kTower, Engine::TypeOf<GameObject>()), "assetBundle == null");
  EXPECT_TRUE(log.Has("with error: info == null"));
}

TEST_F(Loadables, AnAssetLoadsThoughAnotherBundleOfItsSetFailed) {
  const LogCapture log;
  // `deps` holds bundle ids. This makes the tower's bundle a dependency of the note's although
  // nothing in the note refers to it, so that its removal fails a bundle the note can do without.
  Versions::Manifests[0]->bundles[BundleOf(kNote).id].deps.push_back(BundleOf(kTower).id);
  Files::Remove(FileOf(kTower));
  const auto note = Asset::LoadAsync(kNote, Text());
  Step(kLoadFrames);
  EXPECT_EQ(note->status, LoadableStatus::SuccessToLoad);
  note->Release();
  EXPECT_TRUE(NothingIsLoaded());
}

TEST_F(Loadables, ADamagedBundleGivesTheRightBytesOrNone) {
  const LogCapture log;
  const std::string good = *Files::Read(FileOf(kNote));
  const auto read = [](const Engine::FileSpan& file) {
    const auto bundle = Engine::AssetBundle::LoadFromFile(file);
    const auto asset = bundle ? bundle->LoadAsset("Assets/Text/other.txt", Text()) : nullptr;
    return asset ? std::optional(static_cast<Engine::TextAsset&>(*asset).Bytes()) : std::nullopt;
  };
  const std::string path = ScratchFolder() + "/damaged";
  // Every third byte is tried near the start and in the last 250 bytes, and every 97th in between:
  // 0, 3, and so on to 150, 153, then 250, 347.
  for (size_t at = 0; at<good.size(); at += at> 150 && at < good.size() - 250 ? 97 : 3) {
    std::string flipped = good;
    flipped[at] = static_cast<char>(~flipped[at]);
    Files::Write(path, flipped);
    // A flipped byte may leave the text readable, but then it must be the right text: `value_or`
    // turns a refusal into the expected bytes, so only wrong bytes fail.
    EXPECT_EQ(read({.path = path}).value_or(Noise(2000)), Noise(2000)) << at;
    // The undamaged file, cut to its first `at + 1` bytes, must not open. At the last byte that
    // would be the whole intact file, so a length of 1 is tried instead.
    EXPECT_FALSE(read({.path = FileOf(kNote), .size = at + 1 == good.size() ? 1 : at + 1})) << at;
  }
  Files::Write(path, "before" + good + "after");
  EXPECT_EQ(read({.path = path, .offset = 6, .size = good.size()}), Noise(2000));
}

TEST_F(Loadables, AnEntryLargerThanTheBoundIsRefusedByNameBeforeItInflates) {
  // The limit applies when an entry is read, not when the archive is opened: lowering it by one
  // further down makes the archive that is already open refuse the same 2000 bytes.
  Engine::Archive::MaxEntrySize = 2000;
  const auto archive = Engine::Archive::Open({.path = FileOf(kNote)});
  ASSERT_TRUE(archive);
  const auto index = [&](const std::string& name) {
    return static_cast<size_t>(std::ranges::find(archive->Names(), name) - archive->Names().begin());
  };
  EXPECT_EQ(archive->Read(index("Assets/Text/other.txt")), Noise(2000)) << "as large as the bound";
  Engine::Archive::MaxEntrySize = 1999;
  EXPECT_EQ(ErrorOf([&] { archive->Read(index("Assets/Text/other.txt")); }),
            fmt::format("Assets/Text/other.txt in {} would inflate to 2000 bytes, more than the limit of 1999 "
                        "(Archive::MaxEntrySize)",
                        BundleOf(kNote).name));
  EXPECT_EQ(archive->Read(index(kNote)), "a note");
}

TEST_F(Loadables, ARemoteBundleIsDownloadedOnlyUnderTheFallbackAddress) {
  const LogCapture log;
  const Server server("nginx");
  for (const BundleInfo& bundle : Versions::Manifests[0]->bundles) {
    server.Put("Unsupported/" + bundle.name, *Files::Read(ScratchFolder() + "/packed/" + bundle.name));
  }
  Versions::ClearDownloadData();
  Versions::getDownloadURL = [&](const std::string& file) { return server.Url() + "Unsupported/" + file; };
  // The callback already leads to the file on the server, yet the load must fail as long as
  // `DownloadURL` has not been set. The failed asset then has to leave the cache, so that the next
  // request starts afresh.
  EXPECT_EQ(Asset::Load(kNote, Text())->status, LoadableStatus::FailedToLoad);
  ASSERT_TRUE(NothingIsLoaded());

  Versions::DownloadURL = server.Url();
  EXPECT_TRUE(Asset::Load(kNote, Text())->asset);
  const auto tower = Asset::LoadAsync(kTower, Engine::TypeOf<GameObject>());
  ASSERT_TRUE(Await([&] { return tower->isDone(); }));
  EXPECT_TRUE(tower->asset);

  const std::string raw_name = "Assets/A/Scenes/A.scene";
  const auto raw = RawFile::LoadAsync(raw_name);
  ASSERT_TRUE(Await([&] { return raw->isDone(); }));
  raw->Release();
  // The request itself counts as a reference, so dropping the returned pointer does not release
  // it.
  RawFile::LoadAsync(raw_name);
  Step();
  EXPECT_EQ(raw->bytes, Files::Read(FileOf(raw_name))) << "it was requested again before the unload pass";
}

TEST_F(Loadables, OnTheWebABundleArrivesByRequestAndNeverAtOnce) {
  struct Browser : Engine::Device {
    Engine::Platform GetPlatform() const override { return Engine::Platform::Web; }
  };
  Engine::Device::Install(std::make_unique<Browser>());
  const auto note = Asset::LoadAsync(kNote, Text());
  ASSERT_TRUE(StepUntil([&] { return note->isDone(); }));
  EXPECT_EQ(note->Get<Engine::TextAsset>()->Text(), "a note");
  EXPECT_THROW(Asset::Load(kTower, Engine::TypeOf<GameObject>()), Engine::Error);
}

TEST_F(Loadables, AFullQueueReleasesItsOldestAsset) {
  Assets recent;
  recent.SetQueueSize(1, false);
  const auto oldest = recent.Enqueue(kNote, Text());
  const auto newest = recent.Enqueue("Assets/Text/other.txt", Text());
  // With room for one, the second `Enqueue` has released the first asset without any call to
  // `Release` here; these frames let the unload pass act on it.
  Step(kLoadFrames);
  EXPECT_EQ(oldest->status, LoadableStatus::Unloaded);
  EXPECT_EQ(newest->status, LoadableStatus::SuccessToLoad);
  recent.Clear();
  EXPECT_TRUE(NothingIsLoaded());
}

TEST_F(Loadables, ASingleSceneTakesThePreviousOneAndItsBelongingsWithIt) {
  const auto a = LoadScene("A.scene");
  const auto extra = LoadScene("Extra.scene", true);
  const auto object = SceneObject::LoadAsync(kTower);
  Step(kLoadFrames + 1);
  EXPECT_TRUE(GameObject::Find("In A") && GameObject::Find("In Extra"));
  EXPECT_FALSE(object->gameObject->ActiveSelf());

  const auto b = Scene::LoadAsync("B.scene");
  Step(2);
  // `Scene::main` already names the new scene while it is still loading, so it does not tell
  // whether the scene's objects exist.
  EXPECT_EQ(Scene::main, b);
  EXPECT_EQ(a->status, LoadableStatus::SuccessToLoad) << "nothing is unloaded while a scene loads";
  Step(kLoadFrames + 2);
  EXPECT_TRUE(GameObject::Find("In B") && !GameObject::Find("In A") && !GameObject::Find("In Extra"));
  // Nobody released the object or the additive scene: the single scene that replaced A took both
  // along. The one bundle that remains is B's own.
  EXPECT_EQ(object->status, LoadableStatus::Unloaded);
  EXPECT_EQ(Bundle::Cache.size(), 1);

  LoadScene("Extra.scene", true)->Release();
  Step();
  EXPECT_TRUE(GameObject::Find("In B") && !GameObject::Find("In Extra"));
}

TEST_F(Loadables, AFailedSceneCallsBackAndAHeldOneWaits) {
  const LogCapture log;
  std::string error;
  Scene::LoadAsync("Nowhere", [&](Scene& scene) { error = scene.error; });
  Step();
  EXPECT_EQ(error, "operation == null");
  EXPECT_NE(LoadScene("Broken.scene")->error.find("Broken.scene"), std::string::npos);

  const auto held = Scene::LoadAsync("A.scene");
  // `operation` is null until the load has got far enough to start it, and the flag must be
  // cleared before the scene activates, so the test stops at just this point.
  ASSERT_TRUE(StepUntil([&] { return held->operation != nullptr; }));
  held->operation->allowSceneActivation = false;
  Step(5);
  // A scene held back from activation counts as done although its objects are not there yet.
  EXPECT_TRUE(held->isDone() && !GameObject::Find("In A"));
  held->operation->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(GameObject::Find("In A"));
}

TEST_F(Loadables, ActionsWaitForTheirObjectAndInstancesHoldTheirTemplate) {
  const auto object = SceneObject::LoadAsync(kTower);
  std::string calls;
  // The second action under "key" takes the place of the first, and the one without a key gets a
  // generated key of its own. The calls thus add "Tower(Clone)" and then "!", and "replaced" never
  // appears.
  object->RunAction([&](SceneObject&) { calls += "replaced"; }, "key");
  object->RunAction([&](SceneObject& loaded) { calls += loaded.gameObject->Name(); }, "key");
  EXPECT_EQ(object->RunAction([&](SceneObject&) { calls += "!"; })->key, "actions_0");
  const auto instantiation = InstantiateObject::InstantiateAsync(kTower);
  Step(kLoadFrames + 1);
  EXPECT_EQ(calls, "Tower(Clone)!");

  object->Release();
  // The instance alone keeps the template and its bundles loaded; destroying it below is what lets
  // them go, with no release of the instantiation.
  EXPECT_FALSE(NothingIsLoaded());
  Engine::Destroy(instantiation->result);
  EXPECT_TRUE(NothingIsLoaded());
}

/// Waits for Wi-Fi until the player has refused twice and then agreed.
class ReluctantStore : public Engine::PackService {
 public:
  struct Request : Engine::PackRequest {
    // Worked out anew at each call from the shared counter, so a request handed out earlier turns
    // available as soon as the third question is answered.
    Engine::PackStatus Status() const override {
      return questions < 3 ? Engine::PackStatus::WaitingForWifi : Engine::PackStatus::Available;
    }
    Engine::PackError GetError() const override { return Engine::PackError::NoError; }
    float DownloadProgress() const override { return 0; }
    std::optional<Engine::FileSpan> GetAssetLocation(const std::string& name) const override {
      return Engine::FileSpan{.path = ScratchFolder() + "/packed/" + name};
    }
  };

  std::shared_ptr<Engine::PackRequest> RetrievePack(const std::string&) override { return std::make_shared<Request>(); }
  std::shared_ptr<Engine::CellularConfirmation> ShowCellularDataConfirmation() override {
    using enum Engine::ConfirmationResult;
    return std::make_shared<Engine::CellularConfirmation>(
        Engine::CellularConfirmation{.done = true, .result = ++questions < 3 ? Denied : Accepted});
  }

  // Static because the store and its requests both read it. It counts up from 0 and nothing here
  // sets it back.
  static inline int questions = 0;
};

TEST_F(Loadables, BundlesComeFromAssetPacks) {
  const LogCapture log;
  const std::string app = Engine::Application::DataPath();
  Files::Write(app + "/Settings/AssetPacksPlayerSettings.json",
               fmt::format(R"({{"type": "Ostrel.AssetPacksPlayerSettings", "packs": [
                   {{"name": "texts", "bundles": ["{}"]}}, {{"name": "art", "bundles": ["{}", "{}"]}}]}})",
                           BundleOf(kNote).name, BundleOf(kTower).name, BundleOf("Assets/Parts/Top.prefab").name));
  AssetPackInitializer::InitializeOnLoad();
  // A bundle listed in a pack counts as downloaded even though the pack's files are not there; the
  // load below shows that this is no promise that it opens.
  EXPECT_TRUE(Versions::IsDownloaded(BundleOf(kNote)));
  EXPECT_FALSE(Asset::Load(kNote, Text())->asset);
  ASSERT_TRUE(NothingIsLoaded());
  EXPECT_TRUE(log.Has("with error: PackUnavailable"));

  Files::Write(app + "/Packs/texts/" + BundleOf(kNote).name, *Files::Read(FileOf(kNote)));
  EXPECT_TRUE(Asset::Load(kNote, Text())->asset) << "a pack that failed is tried again";

  Engine::PackService::Install(std::make_unique<ReluctantStore>());
  const auto tower = Asset::LoadAsync(kTower, Engine::TypeOf<GameObject>());
  ASSERT_TRUE(StepUntil([&] { return tower->isDone(); }));
  EXPECT_TRUE(tower->asset);
  EXPECT_EQ(ReluctantStore::questions, 3);
  // The pack is held once for each of its bundles in use: the tower's and the one of Top, which
  // the tower refers to. Flag's bundle belongs to no pack.
  EXPECT_EQ(AssetPack::Cache.at("art")->referenceCount(), 2);
}

/// Keeps every bundle of its packs inside one larger file, as a phone's store does.
class BlobStore : public Engine::PackService {
 public:
  struct Request : Engine::PackRequest {
    Engine::PackStatus Status() const override { return Engine::PackStatus::Available; }
    Engine::PackError GetError() const override { return Engine::PackError::NoError; }
    float DownloadProgress() const override { return 1; }
    std::optional<Engine::FileSpan> GetAssetLocation(const std::string&) const override { return location; }
  };

  std::shared_ptr<Engine::PackRequest> RetrievePack(const std::string&) override { return std::make_shared<Request>(); }

  // One span answers for every bundle name, so this store suits content with a single packed
  // bundle. Being static, it can be changed after the store is installed.
  static inline Engine::FileSpan location;
};

TEST_F(Loadables, APackedBundleOpensAtOnceWhereTheStoreSaysItLies) {
  const std::string bundle = *Files::Read(FileOf(kNote));
  const std::string blob = ScratchFolder() + "/blob";
  Files::Write(blob, "ahead" + bundle + "behind");
  BlobStore::location = {.path = blob, .offset = 5, .size = bundle.size()};
  Files::Write(Engine::Application::DataPath() + "/Settings/AssetPacksPlayerSettings.json",
               fmt::format(R"({{"type": "Ostrel.AssetPacksPlayerSettings", "packs": [
                   {{"name": "texts", "bundles": ["{}"]}}]}})",
                           BundleOf(kNote).name));
  Engine::PackService::Install(std::make_unique<BlobStore>());
  AssetPackInitializer::InitializeOnLoad();

  const auto note = Asset::Load(kNote, Text());
  ASSERT_TRUE(note->isDone());
  ASSERT_TRUE(note->asset) << note->error;
  EXPECT_EQ(note->Get<Engine::TextAsset>()->Text(), "a note");

  // The bundle starts at 5, the length of "ahead", so 4 begins one byte too early. The note must
  // be unloaded before the next request, or the bundle already open would serve it.
  BlobStore::location.offset = 4;
  note->Release();
  ASSERT_TRUE(NothingIsLoaded());
  EXPECT_FALSE(Asset::Load(kNote, Text())->asset) << "a span that misses the bundle opens nothing";
}

}  // namespace
