// The resource manager and its pools.
#include "content/loadables/asset.h"
#include "content/resources/assets_util.h"
#include "content/resources/atlas_manager.h"
#include "content/resources/class_object_pool.h"
#include "content/resources/fixed_asset.h"
#include "content/resources/object_pool_item.h"
#include "engine/base/files.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "support/content_support.h"

namespace {

using namespace Testing;
using namespace Tolvane;
using Engine::GameObject;
using Engine::Ref;

// The record of pool calls and callbacks in the order they happened. Each entry ends in a space,
// and so do the expected texts.
std::string g_calls;

// Put on a prefab, it shows when the pool tells an instance that it is handed out or taken back.
class Witness : public Engine::Behaviour, public IPoolItem {
 public:
  void OnSpawn() override { g_calls += "spawn "; }
  void OnDespawn() override { g_calls += "despawn "; }
};

struct Spawned {
  int64_t guid;
  Ref<GameObject> object;
};

// Loads at once, without stepping frames. The handle is dropped on return, so a test gives the
// instance back by its guid or by its object.
Spawned Take(const std::string& path) {
  AssetsUtil::Handle item;
  const int64_t guid = AssetsUtil::LoadGameObject(1, path, &item);
  return {guid, item->GetGameObject()};
}

class Resources : public testing::Test {
 protected:
  Resources() {
    // Prefabs name their components by registered name, so this has to come before the first load
    // of a prefab with a Witness.
    Engine::Register<Witness, Engine::Behaviour>("Witness");
    // Cube.prefab carries an ObjectPoolItem and is parked when recycled; Plain.prefab has none and
    // is destroyed. Broken.prefab names an unregistered component, which makes its load fail.
    // Two.lua is requested further down as Two.bytes.
    UseContent({
        {"Assets/Prefabs/Cube.prefab",
         R"({"type": "Template", "components": [{"type": "ObjectPoolItem"}, {"type": "Witness"}]})"},
        {"Assets/Prefabs/Plain.prefab", R"({"type": "Template", "components": [{"type": "Witness"}]})"},
        {"Assets/Prefabs/Spark.prefab", R"({"type": "Template", "components": [{"type": "ObjctPoolAutoDespawn"}]})"},
        {"Assets/Prefabs/Broken.prefab", R"({"type": "Template", "components": [{"type": "Unknown"}]})"},
        {"Assets/ByName/fog_tile.prefab", R"({"type": "Template"})"},
        {"Assets/one.txt", "one"},
        {"Assets/Two.lua", "two"},
    });
  }

  // Steps frames before it looks, so that pending loads and delayed releases can run out. A caller
  // must therefore expect time to have passed, even though this reads like a plain query.
  static bool NothingIsHeld() {
    Step(kLoadFrames + 1);
    return AssetsUtil::LiveHandleCount() == 0 && Ostrel::Asset::Cache.empty();
  }
};

TEST_F(Resources, AMissingFixedNameWarnsOnceAndIsAskedForAgain) {
  const LogCapture log;
  EXPECT_TRUE(HasFixedAsset("fog_tile", "unused"));
  // Four misses for two names must leave two log entries: one warning per name, not per call.
  for (int time = 0; time < 2; ++time) {
    EXPECT_FALSE(HasFixedAsset("Assets/Late.txt", "the late file."));
    EXPECT_FALSE(HasFixedAsset("Assets/Other.txt", "the other file."));
  }
  EXPECT_EQ(log.entries.size(), 2u);
  EXPECT_TRUE(log.Has("FileNotFoundException Assets/Late.txt: the late file."));
  EXPECT_TRUE(log.Errors().empty());
  UseContent({{"Assets/Late.txt", "late"}});
  // The earlier miss must not be remembered as an answer, since the file may arrive later.
  EXPECT_TRUE(HasFixedAsset("Assets/Late.txt", "unused"));
}

TEST_F(Resources, APoolableInstanceIsParkedAndHandedOutAgainInsideTheCall) {
  Ref<GameObject> cube;
  const auto note = [&](ResourceItem& item) {
    g_calls += "callback ";
    cube = item.GetGameObject();
  };
  // Guids count up from 1. Take uses 2, so the request below gets 3 although it reuses an old
  // instance: the guid belongs to the request, not to the object.
  EXPECT_EQ(AssetsUtil::LoadGameObjectAsync(1, "Cube.prefab", note), 1);
  Step(kLoadFrames);
  const Ref<GameObject> first = cube;
  const Spawned second = Take("Cube.prefab");
  EXPECT_TRUE(AssetsUtil::RecycleInstanceID(first.InstanceId()));
  // The first call already gave the handle back, so the same id finds nothing and the instance
  // can't be parked twice.
  EXPECT_FALSE(AssetsUtil::RecycleInstanceID(first.InstanceId()));
  AssetsUtil::RecycleGameObject(second.object);
  EXPECT_FALSE(first->ActiveSelf());

  EXPECT_EQ(AssetsUtil::LoadGameObjectAsync(1, "Cube.prefab", note), 3);
  // No frame is stepped since the request, so the callback ran inside the call. Of the two parked
  // instances the one recycled first comes out first.
  EXPECT_EQ(cube, first);
  EXPECT_TRUE(cube->ActiveInHierarchy());
  EXPECT_EQ(cube->GetScene(), &Engine::Scenes::Active());
  // OnSpawn runs before the callback both for a new and for a reused instance. The lone "spawn" in
  // the middle is Take, which has no callback.
  EXPECT_EQ(g_calls, "spawn callback spawn despawn despawn spawn callback ");
}

TEST_F(Resources, AnyOtherInstanceIsDestroyedByItsHandleButNotByItsObject) {
  const Spawned plain = Take("Plain.prefab");
  // Without an ObjectPoolItem this merely calls OnDespawn. The object and its handle live on,
  // which is why recycling the guid below still succeeds.
  AssetsUtil::RecycleGameObject(plain.object);
  Step();
  EXPECT_TRUE(plain.object);
  EXPECT_TRUE(AssetsUtil::Recycle(plain.guid));
  AssetsUtil::Recycle(Take("fog_tile").guid);
  // This comes before the check of plain.object because its frames give a postponed destruction
  // time to happen.
  EXPECT_TRUE(NothingIsHeld());
  EXPECT_FALSE(plain.object);
  // Both ways of recycling report a despawn, hence two of them. The fog_tile instance has no
  // Witness and adds nothing.
  EXPECT_EQ(g_calls, "spawn despawn despawn ");
}

TEST_F(Resources, AFailedLoadNeverCallsBackAndGivesItsHandleBack) {
  const LogCapture log;
  const auto never = [](ResourceItem&) { ADD_FAILURE(); };
  // An unlisted name is refused at once with guid 0. A listed prefab that turns out broken gets a
  // real guid when loaded asynchronously, as its fault shows up later; the synchronous load can
  // still answer 0.
  EXPECT_EQ(AssetsUtil::LoadGameObjectAsync(1, "Unlisted", never), 0);
  EXPECT_EQ(Take("Broken.prefab").guid, 0);
  EXPECT_TRUE(NothingIsHeld());
  EXPECT_NE(AssetsUtil::LoadGameObjectAsync(1, "Broken.prefab", never), 0);
  EXPECT_TRUE(NothingIsHeld());

  const int64_t text = AssetsUtil::LoadTextAsync(1, "Assets/one.txt", {});
  // The asset is already being loaded as a text, so asking for it as a GameObject fails on
  // arrival. That request gives its handle back by itself, while the text's handle is still held
  // and is recycled below.
  AssetsUtil::LoadGameObjectAsync(1, "Assets/one.txt", never);
  Step(kLoadFrames);
  EXPECT_TRUE(log.Has("LoadAsync ----------->>>>>ex.Message: "));
  AssetsUtil::Recycle(text);
  EXPECT_TRUE(NothingIsHeld());
}

TEST_F(Resources, ARequestRecycledWhileLoadingIsNeverAnswered) {
  const auto never = [](ResourceItem&) { ADD_FAILURE(); };
  AssetsUtil::Recycle(AssetsUtil::LoadTextAsync(1, "Assets/one.txt", never));
  EXPECT_TRUE(NothingIsHeld());

  // Recycling stops the answer but not the load. The instance still arrives and is parked, so the
  // next request finds it in the pool and is answered inside the call.
  AssetsUtil::Recycle(AssetsUtil::LoadGameObjectAsync(1, "Cube.prefab", never));
  Step(kLoadFrames);
  bool from_pool = false;
  AssetsUtil::LoadGameObjectAsync(1, "Cube.prefab", [&](ResourceItem& item) { from_pool = item.isCache; });
  EXPECT_TRUE(from_pool);
}

// Nobody could recycle it: the guid that it got went to the gone owner.
TEST_F(Resources, AnArrivalForAGoneRequesterIsRecycledUnseen) {
  const auto never = [](Witness&, ResourceItem&) { ADD_FAILURE(); };
  const std::pair<const char*, const Engine::TypeInfo*> requests[] = {
      {"Cube.prefab", &Engine::TypeOf<GameObject>()},
      {"Plain.prefab", &Engine::TypeOf<GameObject>()},
      {"Assets/one.txt", &Engine::TypeOf<Engine::TextAsset>()}};
  for (const auto& [path, type] : requests) {
    const Ref<Witness> requester = Make<Witness>();
    // The callback is bound to the requester, which is destroyed before the load ends. The manager
    // has to notice this and recycle the arrival itself.
    EXPECT_NE(AssetsUtil::LoadResourceItemAsync(1, path, *type, {requester.Get(), never}), 0);
    Engine::DestroyImmediate(&requester->GetGameObject());
    Step(kLoadFrames + 1);
    EXPECT_EQ(AssetsUtil::LiveHandleCount(), 0U) << path;
  }
  EXPECT_EQ(g_calls, "despawn despawn ") << "one instance is parked and one destroyed, and neither was shown";
  // The requesters and the plain instance are destroyed, and the parked cube is inactive, so a
  // search for active objects finds no Witness.
  EXPECT_EQ(Engine::FindObjectsOfType(Engine::TypeOf<Witness>()).size(), 0U);
}

TEST_F(Resources, AHandleReusedInsideACallbackServesItsNewRequest) {
  std::string texts;
  const auto read = [&](ResourceItem& item) { texts += item.GetText().value_or("none") + " "; };
  int64_t superseded = 0;
  // Runs while its own handle is being served. It reads "one", starts a request, recycles the
  // still waiting second request and starts another, which may take over the freed handle. Each
  // new request must get its own answer and the superseded one none, which gives "one two two ".
  AssetsUtil::LoadTextAsync(1, "Assets/one.txt", [&](ResourceItem& item) {
    read(item);
    // A text can be taken from its handle once; the second call finds nothing.
    EXPECT_FALSE(item.GetText());
    AssetsUtil::LoadTextAsync(1, "Assets/Two.bytes", read);
    AssetsUtil::Recycle(superseded);
    AssetsUtil::LoadTextAsync(1, "Assets/Two.bytes", read);
  });
  superseded = AssetsUtil::LoadTextAsync(1, "Assets/one.txt", read);
  Step(kLoadFrames);
  // Just the superseded handle was recycled by hand, so the others must have been given back once
  // their texts were delivered and read.
  EXPECT_TRUE(NothingIsHeld());
  EXPECT_EQ(texts, "one two two ");
}

TEST_F(Resources, AHandleWhoseInstanceWasDestroyedIsStillFreed) {
  const Spawned cube = Take("Cube.prefab");
  Engine::DestroyImmediate(cube.object);
  // The id is still known after the object is gone, and the handle must be freed through it, or it
  // would count as live for good.
  EXPECT_TRUE(AssetsUtil::RecycleInstanceID(cube.object.InstanceId()));
  EXPECT_TRUE(NothingIsHeld());
}

TEST_F(Resources, TheTimerDestroysOnlyNormInstancesThatLayForTenSeconds) {
  const Spawned early = Take("Cube.prefab");
  const Spawned late = Take("Cube.prefab");
  const Spawned kept = Take("Cube.prefab");
  // Takes this instance out of the timer's reach, so it outlives the others until the scene jump.
  AssetsUtil::ChangeEmDestroy(kept.guid, 7);
  AssetsUtil::Recycle(early.guid);
  AssetsUtil::Recycle(kept.guid);
  StepSeconds(11);
  AssetsUtil::Recycle(late.guid);
  StepSeconds(8.5);
  // The early one has lain for 19.5 seconds and still exists, so the timer looks at intervals and
  // not at the tenth second exactly. It is gone at 20.5 seconds, when the late one, recycled at
  // 11, has lain for less than ten and stays.
  EXPECT_TRUE(early.object);
  StepSeconds(1);
  EXPECT_TRUE(!early.object && late.object);
  StepSeconds(20);
  EXPECT_TRUE(!late.object && kept.object);
  AssetsUtil::DestroyByJumpScene();
  EXPECT_TRUE(NothingIsHeld());
  EXPECT_FALSE(kept.object);
}

TEST_F(Resources, AnInstanceTakenRightAfterASceneJumpIsNotDestroyedInUse) {
  std::vector<Ref<GameObject>> parked;
  AssetsUtil::PreLoadGameObjectAsync(1, "Cube.prefab", 2, [&](ResourceItem& item) {
    EXPECT_EQ(item.EmDestroy(), EM_Destroy::Scene);
    parked.push_back(item.GetGameObject());
  });
  Step(kLoadFrames);
  ASSERT_EQ(parked.size(), 2);
  AssetsUtil::DestroyByJumpScene();
  // The jump marks both parked instances, but their destruction comes later. Taking one in between
  // has to withdraw its mark, or it would vanish in use during the next frames.
  EXPECT_EQ(Take("Cube.prefab").object, parked[0]);
  Step(2);
  EXPECT_TRUE(parked[0] && !parked[1]);
}

TEST_F(Resources, AutoDespawnFiresOnceForEachSpawn) {
  int calls = 0;
  const Spawned spark = Take("Spark.prefab");
  const auto timer = spark.object->GetComponent<ObjctPoolAutoDespawn>();
  // Adds 100 instead of 1, so that a call left over from the first spawn would show in the sum.
  timer->despawnCallBack = [&](Ref<GameObject>) { calls += 100; };
  StepSeconds(1.5);
  AssetsUtil::Recycle(spark.guid);
  Take("Spark.prefab");
  timer->despawnCallBack = [&](Ref<GameObject>) { ++calls; };
  StepSeconds(1.9);
  // The second Take handed out the same instance, and its time started anew: 3.4 seconds after the
  // first spawn but 1.9 after the second it is still active. It goes between 1.9 and 2.1 seconds.
  EXPECT_TRUE(spark.object->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(spark.object->ActiveSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(Resources, ScriptsLoadRecycleAndMisuseHandles) {
  // The variables without "local" are globals that the second script reads. A load returns two
  // results, the guid and the handle, and KeepAliveOnLoad takes either. The yield function is
  // called again as long as it returns true, so it stops with frames at 3.
  RunLua(R"(
    AssetsUtil = Host.Tolvane.AssetsUtil
    guid = AssetsUtil.LoadGameObjectAsync(1, 'Cube.prefab', function(item) cube, id = item, item.instanceID end)
    frames = 0
    AssetsUtil.StartYield(function() frames = frames + 1 return frames < 3 end)
    local kept, text = AssetsUtil.LoadResourceItem(0, 'Assets/one.txt', typeof(Host.Engine.TextAsset))
    AssetsUtil.KeepAliveOnLoad(kept)
    AssetsUtil.KeepAliveOnLoad(text)
    assert(text:GetText() == 'one')
    AssetsUtil.Log('{0} {1}', 1, 'two'))");
  Step(kLoadFrames);
  // Being kept alive, the text stays in the cache after its load is over.
  EXPECT_TRUE(Ostrel::Asset::Cache.contains("Assets/one.txt"));
  // Disable already gives the handle back, so Recycle fails, and adding the cube to the pool again
  // must not park it twice: the next two loads get different instances. Likewise a handle that is
  // cleared and recycled twice must enter the class pool once, or the two texts would share one
  // handle. Using a cleared handle raises an error.
  RunLua(R"(
    assert(frames == 3 and cube.EmDestroy == Host.Tolvane.EM_Destroy.Norm)
    cube:GetObjectPoolItem():Disable()
    assert(not AssetsUtil.Recycle(guid))
    AssetsUtil.AddToGameObjectPool(cube)
    local _, again = AssetsUtil.LoadGameObject(1, 'Cube.prefab')
    local _, other = AssetsUtil.LoadGameObject(1, 'Cube.prefab')
    assert(again.instanceID == id and other.instanceID ~= id)

    for _ = 1, 2 do
      again:Clear()
      AssetsUtil.RecycleToClassObjectPool(again)
    end
    assert(not pcall(again.GetPathOrURL, again) and not pcall(again.Load, again))
    local _, first = AssetsUtil.LoadText(1, 'Assets/one.txt')
    local _, second = AssetsUtil.LoadText(1, 'Assets/Two.bytes')
    assert(first ~= second))");
}

TEST_F(Resources, PicturesMaterialsAndAtlasesArriveAsTheirOwnTypes) {
  // The picture comes from the built sample and must exist before this test runs. Its width of 48
  // is checked below.
  const std::string png =
      *Engine::Files::Read(BuildFolder() + "/sample/generated/boot_screens/Assets/AppRes/UI/red.png");
  UseContent({{"Assets/Art/a.png", png},
              {"Assets/Art/b.png", png},
              {"Assets/a.mat",
               R"({"type": "Material", "shader": "Engine/Lit", "properties": {"_MainTex": "Assets/Art/a.png"}})"},
              {"ui/uiAtlasRes/icons", R"({"type": "SpriteAtlas", "texture": "Assets/Art/a.png", "sprites": []})"}});
  // The material names a.png, which is already loaded, and must share that texture object. Its
  // callback runs in a later frame, so the result goes into a global for the next script.
  RunLua(R"(
    local AssetsUtil = Host.Tolvane.AssetsUtil
    local _, texture = AssetsUtil.LoadTexture(0, 'Assets/Art/a.png')
    local _, sprite = AssetsUtil.LoadSprite(0, 'Assets/Art/b.png')
    assert(texture:GetTexture2D().width == 48 and not texture:GetSprite())
    assert(sprite:GetSprite() and not sprite:GetTexture())
    AssetsUtil.LoadMaterial(0, 'Assets/a.mat', function(item)
      shared = item:GetMaterial():GetTexture('_MainTex') == texture:GetTexture()
    end))");
  Step(kLoadFrames);
  RunLua("assert(shared)");

  const LogCapture log;
  const Content::AtlasManager manager;
  int deliveries = 0;
  // The manager answers inside the call. For a tag without an atlas it logs an error and leaves
  // the callback uncalled, so two requests make one delivery.
  for (const char* tag : {"icons", "unlisted"}) {
    Engine::SpriteAtlas::AtlasRequested()(tag, [&](const std::shared_ptr<Engine::SpriteAtlas>&) { ++deliveries; });
  }
  EXPECT_EQ(deliveries, 1);
  EXPECT_TRUE(log.Has("OnAtlasRequested: Error Create Atlas: ui/uiAtlasRes/unlisted"));
}

TEST(ClassObjectPool, GrowsPastItsFirstFill) {
  ClassObjectPool<int64_t> pool(1);  // the slabs take multiples of 8 bytes
  const auto first = pool.Spawn();
  // The first fill of one object is used up, so the pool has to grow, and maxCount becomes 2.
  EXPECT_NE(pool.Spawn(), first);
  EXPECT_EQ(pool.maxCount, 2);
  pool.Recycle(first);
  EXPECT_EQ(pool.Spawn(), first);
}

TEST(ResourcesSetting, DerivesBundleNames) {
  Engine::Files::Write(ScratchFolder() + "/art/hero.tga", "");
  // The folder is dropped and the name lowered, with '.' and '#' turned into '_', so
  // UI/Main.Panel#2.png becomes main_panel_2_png. Prefab and block names lose their extension
  // before a suffix is added. GetExtensions looks for the file on disk and falls back to .png when
  // the folder doesn't exist.
  RunLua(fmt::format(R"(
    local rules = Host.ResourcesSetting
    rules.BundleFolder = '{0}/out'
    assert(rules.GetBundleName('UI/Main.Panel#2.png', 'gui', true) == 'res/main_panel_2_png.bundle')
    assert(rules.GetPrefabBundleName('Hero.png', 'gui', '_a') == 'hero_a.bundle')
    assert(rules.GetBlockBundleName('A/Wall.prefab', 'block') == 'wall_obs.bundle')
    assert(rules.GetExtensions('{0}/art', 'hero') == '.tga' and rules.GetExtensions('{0}/none', 'hero') == '.png'))",
                     ScratchFolder()));
  // Removing succeeds only if the folder exists, which shows that asking for the bundle name
  // created it.
  EXPECT_TRUE(Engine::Files::RemoveFolder(ScratchFolder() + "/out/gui/res"));
}

}  // namespace
