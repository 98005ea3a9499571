/*
 * Sends a set of icons from a start to a target and follows them frame by frame. A group is set up
 * through chained setters, and SetAniGameObjects comes last because it starts the flight. From
 * then on RssAnimationManager moves the group, and the callbacks report its stages. Each frame
 * needs an engine step followed by an update of the manager.
 */
#include "content/resources/assets_util.h"
#include "engine/ui/rect_transform.h"
#include "presentation/flight/rss_ani_group.h"
#include "presentation/flight/rss_animation_manager.h"
#include "support/content_support.h"

namespace Client {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Testing::Near;

constexpr Engine::Vector3 kStart{10, 20, 0};
constexpr Engine::Vector3 kTarget{500, 300, 0};

// The group is registered while the fixture is constructed, before SetUp loads the icons.
class IconFlight : public testing::Test {
 protected:
  void SetUp() override {
    Testing::UseContent({{"Assets/Icon.prefab", R"({"type": "Template", "components": [{"type": "RectTransform"}]})"}});
    for (int i = 0; i < 3; ++i) {
      Tolvane::AssetsUtil::Handle item;
      Tolvane::AssetsUtil::LoadGameObject(0, "Assets/Icon.prefab", &item);
      icons.push_back(item->GetGameObject());
    }
  }

  Vector2 Place(size_t icon) const { return Engine::AsRect(icons[icon]->GetTransform())->AnchoredPosition(); }

  // Static, so that lambdas without a capture can call it.
  static void Fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      Testing::Step();
      RssAnimationManager::Current()->Update();
    }
  }

  std::vector<Ref<GameObject>> icons;
  std::shared_ptr<RssAniGroup> group = RssAniGroup::Register(kStart, kTarget);
};

TEST_F(IconFlight, BurstsOneByOneThenHomesAndIsRecycled) {
  std::string calls;
  group->SetLaunchAngle({0, 1, 0})
      .SetScale2D(1, 2)
      .SetStepOneCallBack([&] { calls += "s"; })
      .SetStartReachCallback([&] { calls += "r"; })
      .SetAniDoneCallBack([&] { calls += "d"; })
      .SetAniGameObjects(icons);
  // The test gives up its own reference here, so the manager has to keep a running group alive.
  group.reset();

  // The icons leave one after another: the first has moved while the second still waits.
  Fly(2);
  EXPECT_GT(Place(0).y, kStart.y);
  EXPECT_EQ(Place(1), kStart.XY());
  Fly(59);
  EXPECT_TRUE(Near(Place(0), {10, 20 + 199}, 0.1f));

  while (icons[0]->ActiveSelf()) Fly(1);
  EXPECT_TRUE(Near(Place(0), kTarget.XY(), 0.01f));
  EXPECT_NEAR(icons[0]->GetTransform().LocalScale().x, 2, 0.05f);
  // Each icon reports the end of its burst, but the first arrival is reported once for the whole
  // group. The done callback comes some frames later, after which the icons are destroyed.
  EXPECT_EQ(calls, "sssr");
  Fly(10);
  EXPECT_EQ(calls, "sssrd");
  EXPECT_FALSE(icons[0] || icons[2]);
}

TEST_F(IconFlight, ZeroTimesPutTheIconsOnTheTarget) {
  for (const Vector2 times : {Vector2{0.1f, 0}, Vector2{0, 0.1f}, Vector2{0, 0}}) {
    bool done = false;
    group->SetDestroy(false).SetAniTime(times.x, times.y).SetScale2D(1, 2);
    group->SetAniDoneCallBack([&] { done = true; }).SetAniGameObjects(icons);
    for (int frame = 0; frame < 20; ++frame) {
      Fly(1);
      // A stage of zero length could divide by zero, so each frame is checked for values that are
      // not finite.
      ASSERT_TRUE(IsFinite(Place(0)) && IsFinite(icons[0]->GetTransform().LocalScale()));
    }
    EXPECT_TRUE(done && icons[0]->ActiveSelf());
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_TRUE(Near(Place(i), kTarget.XY(), 0.01f));
  }
}

TEST_F(IconFlight, SurvivesLostIconsAndAFailingCallback) {
  group->SetAniTime(0.1f, 0.1f).SetAniDoneCallBack([] { throw Engine::Error("script"); }).SetAniGameObjects(icons);
  Fly(3);
  Engine::DestroyImmediate(icons[1]);
  // The error leaves Update once. The second run must be silent, so a failed group is not tried
  // again.
  EXPECT_EQ(Testing::ErrorOf([] { Fly(30); }), "script");
  EXPECT_EQ(Testing::ErrorOf([] { Fly(30); }), "");
}

TEST_F(IconFlight, AScriptMayClearEverythingFromACallback) {
  // The callback empties the manager while that manager is in the middle of its update. Ten frames
  // pass the first stage of 0.05 seconds but not the second. The later SetStartPos wins, hence x
  // is 0 and not 5.
  Testing::RunLua(R"(
    local Engine, ClientUtils = Host.Engine, Host.Client.ClientUtils
    local icon = Engine.GameObject("Icon")
    local rect = icon:AddComponent(typeof(Engine.RectTransform))
    local group = Host.Client.RssAniGroup.Register():SetStartPos(Engine.Vector3(5, 5, 0)):SetStartPos(rect):SetAniTime(0.05, 1)
    assert(group:FlyItem(icon, 1, 3, true) == group)
    group:SetStepOneCallBack(function()
      ClientUtils.rssAnimationManager:ClearData()
      ClientUtils.ClearCore()
      cleared = true
    end):SetAniGameObjects({ icon })
    assert(rect.anchoredPosition.x == 0 and ClientUtils.rssAnimationManager.RssAniGroups.Count == 1))");
  Fly(10);
  Testing::RunLua("assert(cleared and Host.Client.ClientUtils.rssAnimationManager.RssAniGroups.Count == 0)");
}

}  // namespace
}  // namespace Client
