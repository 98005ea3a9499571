// Floating numbers, pins, and the helpers that fit the interface to the screen.

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/toolkit/text_field.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "presentation/hud/hud_manager.h"
#include "presentation/interface_support.h"
#include "presentation/numbers/emit_component.h"
#include "presentation/numbers/emit_manager.h"
#include "presentation/numbers/tweener_group.h"
#include "presentation/packages/ui_package_manager.h"
#include "presentation/view/game_view_utils.h"

namespace Presentation {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Toolkit::Container;
using Engine::Toolkit::Stage;
using Engine::Toolkit::Tweener;
using Testing::Near;
using Testing::Step;

// Emits numbers over one unit. The tests look at the manager's view, whose children are the
// numbers now running.
class Numbers : public testing::Test {
 protected:
  void SetUp() override {
    Testing::UseSampleContent();
    Testing::MakeMainCamera();
    UIPackageManager::Instance().AddPackage("EmitNumbers");
    // `inst` throws while the stage has no layers. The failed call must leave nothing behind that
    // stops the later ones, which run once the two containers are there.
    EXPECT_THROW(EmitManager::inst(), Engine::Error);
    for (int layer = 0; layer < 2; ++layer) Stage::Root().AddChild(*std::make_shared<Container>());
  }

  static int Running() { return EmitManager::inst().view->ChildCount(); }
  // A new number is added as the last child, so this must be asked right after an emission, while
  // at least one is running.
  static std::shared_ptr<EmitComponent> Newest() {
    return std::dynamic_pointer_cast<EmitComponent>(EmitManager::inst().view->GetChildAt(Running() - 1));
  }
  std::shared_ptr<EmitComponent> Emit(int type = 1, int64_t amount = 250) {
    EmitManager::inst().Emit(unit, type, amount, 0, false);
    return Newest();
  }

  Engine::Ref<Engine::Transform> unit = GameObject::Create("Unit")->GetTransform();
};

// The prefix goes in front of the amount with its own sign, so -5 of type 1 reads "--5".
// 9000000000 does not fit in 32 bits and must come through whole. Type 6 and the unknown -1 share
// the prefix "-" and the font "skill".
TEST_F(Numbers, TheTypeChoosesPrefixAndFont) {
  const std::tuple<int, int64_t, std::string, std::string> cases[] = {
      {1, -5, "--5", "rpgnormalhurt"}, {2, 7, "-7", "rpgnormalhurt"}, {3, 9000000000, "+9000000000", "heal"},
      {4, 7, "b7", "skill"},           {5, 7, "+7", "rpgHuang"},      {6, 7, "-7", "skill"},
      {-1, 7, "-7", "skill"}};
  for (const auto& [type, amount, text, font] : cases) {
    // Child 1 of a number is its text field. No frame runs between the cases, so the earlier
    // numbers stay in the view and `Newest` picks the latest.
    const auto field = std::dynamic_pointer_cast<Engine::Toolkit::TextField>(Emit(type, amount)->GetChildAt(1));
    EXPECT_EQ(field->text, text);
    EXPECT_EQ(field->FontUrl(), "ui://EmitNumbers/" + font);
  }
}

TEST_F(Numbers, AFontThatIsNotThereIsOneWarningAndThePlainFont) {
  const Testing::LogCapture log;
  // Type 4 takes its font from `rpgCritical`, which now points into a package that does not exist.
  EmitManager::inst().rpgCritical = "ui://Fonts/skill";
  for (int i = 0; i < 3; ++i) {
    const auto field = std::dynamic_pointer_cast<Engine::Toolkit::TextField>(Emit(4)->GetChildAt(1));
    EXPECT_EQ(field->FontUrl(), "");
  }
  EXPECT_EQ(log.Count("The floating numbers have no font ui://Fonts/skill"), 1);
  EXPECT_EQ(log.Count("Assets/GameRes/UI/Fonts.bytes"), 1);
  // With one entry in all, both texts counted above stand in the same warning, and the second and
  // third emission add none.
  EXPECT_EQ(log.entries.size(), 1u);
}

// The unit moves after the emission, so the x near 767 shows that the number follows it: 667 is
// the middle of the design width, and one world unit is 100 design units.
TEST_F(Numbers, RisesOverItsOwnerThenFadesAndIsReused) {
  const auto number = Emit();
  unit->SetPosition({1, 0, 0});
  Step(38);
  // y grows downward here, so the rise is 155 less the number's lower edge: an edge at y = 85
  // gives 70, which is in range.
  const float rise = (375 - 220) - (number->position.y + number->Height());
  EXPECT_TRUE(rise >= 63 && rise <= 86) << rise;
  EXPECT_NEAR(number->position.x, 767, 15);
  EXPECT_FLOAT_EQ(number->scale.y, 1.3f);
  EXPECT_EQ(number->alpha, 1);
  Step(17);
  EXPECT_LT(number->alpha, 0.05f);
  Step(3);
  EXPECT_EQ(Running(), 0);
  // A finished number leaves the view and is parked far off at y = 10000. The next emission gets
  // this very object back.
  EXPECT_EQ(number->position, (Vector2{0, 10000}));
  EXPECT_EQ(Emit(), number);
}

// If the second `Cancel` put the number back again, the two emissions that follow would both
// receive the same object and overwrite each other.
TEST_F(Numbers, CancellingTwiceDoesNotShareOneObject) {
  const auto number = Emit();
  number->Cancel();
  number->Cancel();
  EXPECT_EQ(Emit(), number);
  EXPECT_NE(Emit(), number);
  EXPECT_EQ(Running(), 2);
}

// Of the three calls only the first has a number in the view: `Emit2` has shown nothing yet, and
// an emission for a destroyed unit adds nothing.
TEST_F(Numbers, EndWithTheirOwner) {
  Emit();
  EmitManager::inst().Emit2(unit, 1, 5, 10, 0, false, 0.2f);
  Engine::DestroyImmediate(unit->GetGameObject());
  EmitManager::inst().Emit(unit, 1, 5, 0, false);
  EXPECT_EQ(Running(), 1);
  // Every frame is checked, not just the last, so a number that appears late and goes again is
  // caught as well.
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    ASSERT_EQ(Running(), 0);
  }
}

// `together` lasts as long as its longest member, 1 second. In the sequence `late` starts after
// that, so its delay of 0.2 becomes 1.2, and with its own 2 seconds the whole takes 3.2.
TEST(TweenerGroups, SetDelaysAndDurations) {
  const auto brief = Tweener::To(0, 1, 0.5f);
  const auto lengthy = Tweener::To(0, 1, 1);
  const auto late = Tweener::To(0, 1, 2);
  late->delay = 0.2f;
  late->onComplete = [] { ADD_FAILURE() << "a cleared tweener completed"; };
  const auto together = std::make_shared<TweenParrallel>();
  together->Add(*brief);
  together->Add(*lengthy);
  const auto sequence = std::make_shared<TweenSequence>();
  sequence->AddGroup(*together);
  sequence->Add(*late);
  EXPECT_FLOAT_EQ(late->delay, 1.2f);
  EXPECT_FLOAT_EQ(sequence->Duration(), 3.2f);

  // Without `lengthy` the group shrinks to the 0.5 seconds of `brief`. A delay set on the sequence
  // reaches the tweeners inside its nested group.
  together->Remove(*lengthy);
  EXPECT_EQ(together->Duration(), 0.5f);
  sequence->SetDelay(1);
  EXPECT_EQ(brief->delay, 1);
  // `sequence` already holds `together`, so this would make each contain the other.
  EXPECT_THROW(together->AddGroup(*sequence), Engine::Error);
  // `Clear` goes down into the nested group and kills `brief`, while `lengthy`, removed before,
  // lives on. The five seconds outlast the 3.2 plus the delay of 1, so a `late` still alive would
  // complete and fail the test.
  sequence->Clear();
  EXPECT_TRUE(brief->IsKilled() && !lengthy->IsKilled());
  Testing::StepSeconds(5);
}

TEST(Pins, FollowInDesignUnitsUntilTheirHostIsGone) {
  const auto camera = Testing::MakeMainCamera();
  // Twice the design size of 1334 by 750, so a position in pixels could not pass for one in design
  // units.
  Engine::Screen::SetSize(2668, 1500);
  const auto unit = GameObject::Create("Unit");
  const auto widget = std::make_shared<Container>();
  widget->scale = {2, 1};
  const auto pin = HUDManager::Instance()->AddRpgHUD(unit->GetTransform(), widget, {10, 10});
  pin->Offset = {0, 1, 0};
  unit->GetTransform().SetPosition({1, 0, 0});
  Step();
  // The unit's x of 1 gives 667 + 100 = 767, and the pin's offset of one unit up gives 375 - 100 =
  // 275. The offset of 10 arrives as 20 on both axes, also on y, where the widget's scale is 1.
  EXPECT_TRUE(Near(widget->position, {767 + 20, 275 + 20}, 0.01f));

  Engine::DestroyImmediate(unit);
  Step();
  // The pin lets go of its host and camera, and the widget stays where it last was.
  EXPECT_FALSE(pin->FGO || pin->Camera);
  EXPECT_TRUE(Near(widget->position, {787, 295}, 0.01f));
  Engine::DestroyImmediate(camera->GetGameObject());
  EXPECT_THROW(HUDManager::Instance()->AddRpgHUD({}, widget), Engine::Error);
}

// A frame moves the marker, to 667 - 100 = 567, but not the manual widget. That one moves as soon
// as its wrapper's position is set, with no frame between: 667 + 200 = 867.
TEST(Pins, ManualOnesMoveOnlyThroughTheirWrapper) {
  Testing::MakeMainCamera();
  HUDManager::findWorldCamera = &Engine::Camera::Main;
  Testing::RunLua(R"(
    Engine, pins = Host.Engine, Host.HUDManager.Instance()
    unit, widget, marker = Engine.GameObject("Unit").transform, Engine.Toolkit.Container(), Engine.Toolkit.Container()
    pin = pins:AddManualHUD(unit, widget)
    pins:AddPosHUD(Engine.Vector3(0, 0, 0), marker).Pos = Engine.Vector3(-1, 0, 0)
    pins:RemoveHUD(nil))");
  Step();
  // After `Release` the wrapper can still be written to, but no longer moves the widget. The
  // scaler is destroyed last, because from then on a `PosHUD` cannot be made.
  Testing::RunLua(R"(
    assert(widget.x == 0 and math.abs(marker.x - 567) < 0.01)
    local wrapper = pin.ObservableTransform
    wrapper.Position = Engine.Vector3(2, 0, 0)
    assert(math.abs(widget.x - 867) < 0.01)
    pins:Release()
    wrapper.Position = Engine.Vector3(3, 0, 0)
    assert(math.abs(widget.x - 867) < 0.01)
    Engine.Object.DestroyImmediate(Engine.Toolkit.Stage.gameObject:GetComponent(typeof(Engine.Toolkit.ContentScaler)))
    assert(not pcall(Host.PosHUD)))");
}

// The scale is 16:9 over the screen's own ratio, and not below 1: 1024 by 768 is 4:3, and 16/9
// divided by 4/3 is 4/3. A screen wider than 16:9 stays at 1.
TEST(GameView, ScalesTheCameraOnlyForNarrowScreensAndOnlyOnce) {
  const std::tuple<int, int, float, size_t> cases[] = {
      {2340, 1080, 1, 2}, {1920, 1080, 1, 0}, {1024, 768, 4.0f / 3, 1}};
  for (const auto& [width, height, scale, lines] : cases) {
    const Testing::LogCapture log;
    Engine::Screen::SetSize(width, height);
    // 0 makes `CameraScale` compute again; any scale it has found is kept. The narrow case must
    // stay last, since the check after the loop expects its scale to survive the change to a wide
    // screen.
    GameViewUtils::m_scale = 0;
    EXPECT_FLOAT_EQ(GameViewUtils::CameraScale(), scale);
    EXPECT_EQ(log.entries.size(), lines);
  }
  Engine::Screen::SetSize(1920, 1080);
  EXPECT_GT(GameViewUtils::CameraScale(), 1);
}

// One frame has to be enough for the whole chain: `UIAdjust` moves the leader, and the follower
// ends at the leader's new position, not at the old one of (35, 100).
TEST(GameView, CanvasHelpersDoTheirPart) {
  Engine::Screen::SetSize(1024, 768);
  const auto canvas = Testing::Spawn(R"({"type": "Template", "components": [
      {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 4}, {"type": "Client.UITrailOrder"}], "children": [
    {"name": "Leader", "components": [
      {"type": "RectTransform", "anchoredPosition": [35, 100]}, {"type": "UIAdjust", "adjustType": "Bottom"},
      {"type": "Client.UIFlowPos", "m_target": "Follower"}]},
    {"name": "Follower", "components": [
      {"type": "RectTransform"}, {"type": "Engine.Image"}, {"type": "Client.UIMaterial", "N_mask": 0.25}]},
    {"name": "Trail", "active": false, "components": [{"type": "TrailRenderer"}]}]})");
  Step();
  const Engine::Transform& root = canvas->GetTransform();
  EXPECT_EQ(Engine::AsRect(*root.Find("Leader"))->AnchoredPosition(), (Vector2{0, 180}));
  EXPECT_TRUE(Near(Engine::AsRect(*root.Find("Follower"))->AnchoredPosition(), {0, 180}));
  EXPECT_EQ(root.Find("Follower")->GetComponent<Engine::Image>()->GetMaterial()->GetFloat("_N_mask"), 0.25f);
  // The trail is sorted one above its canvas, 4 + 1, even though its object is inactive.
  EXPECT_EQ(root.Find("Trail")->GetComponent<Engine::TrailRenderer>()->sortingOrder, 5);
}

}  // namespace
}  // namespace Presentation
