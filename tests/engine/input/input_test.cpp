/*
 * Submits raw events and checks, frame by frame, what the input state reports. Events queue up
 * until a step takes them in, and one step may leave some for later so that no phase is skipped.
 * The mouse, the fingers and the wheel all end up as touches, while only the mouse or the first
 * finger drives the pointer. Keys are checked as state, as axes and as GUI events.
 */
#include "support/input_support.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;
using Testing::Step;

void Key(Kind kind, KeyCode key) { Input::Submit({kind, static_cast<int>(key)}); }

// Needs two touches at the time of the call, since GetTouch throws for an index that is not there.
float PinchDistance() { return Distance(Input::GetTouch(0).position, Input::GetTouch(1).position); }

// All four events arrive before a single step, yet take three frames to show: began, moved, ended.
// The two moves merge into one: from {10, 20} to {30, 25} is {20, 5}.
TEST(Input, AQuickMouseDragIsATouchThatShowsEveryPhase) {
  Input::Submit({Kind::MouseDown, 0, {10, 20}});
  Input::Submit({Kind::MouseMove, 0, {15, 20}});
  Input::Submit({Kind::MouseMove, 0, {30, 25}});
  Input::Submit({Kind::MouseUp, 0, {30, 25}});

  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::MousePosition(), (Vector2{10, 20}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 5}));
  EXPECT_TRUE(Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0));
  // An ended touch is reported for one frame and is gone in the next.
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), Error);
}

TEST(Input, OnlyTheFirstFingerIsThePointer) {
  Testing::Press({1, 1}, 7);
  Testing::Press({50, 50}, 8);
  Testing::Drag({60, 60}, 8);
  // Only finger 8 moved, so finger 7 is stationary and the pointer stays with it.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 8);
  EXPECT_EQ(Input::MousePosition(), (Vector2{1, 1}));

  Testing::Lift({2, 2}, 7);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Finger 8 does not inherit the pointer when finger 7 lifts: no button is held, and the position
  // stays where finger 7 left it.
  Testing::Drag({70, 70}, 8);
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), (Vector2{2, 2}));
}

TEST(Input, TheWheelPinchesAboutThePointerAndPressesNothing) {
  Input::Submit({Kind::MouseMove, 0, {400, 300}});
  for (const float notches : {2.0f, -2.0f}) {
    Input::Submit({Kind::Wheel, 0, {0, notches}});
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), notches / 10);
    // Measured after the first step, once the two touches exist.
    const float start = PinchDistance();
    ASSERT_TRUE(Testing::StepUntil([] { return Input::GetTouch(0).phase == TouchPhase::Ended; }, 30));
    // Dividing by the notches makes one check serve both directions: the log and the notches are
    // both positive when spreading and both negative when closing. For 2 notches the distance must
    // grow by more than e^0.2, about 1.22 times.
    EXPECT_GT(std::log(PinchDistance() / start) / notches, 0.1f);
    EXPECT_TRUE(Testing::Near((Input::GetTouch(0).position + Input::GetTouch(1).position) / 2, {400, 300}));
    EXPECT_TRUE(Input::Presses().empty() && !Input::GetMouseButton(0));
    // Clears the ended touches, so the next direction starts from none.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
  }
}

TEST(Input, APressEndsAPinchBeforeItBegins) {
  Input::Submit({Kind::Wheel, 0, {0, 10}});
  Step(2);
  Testing::Press({5, 5});
  // The press arrives while the pinch is under way. The pinch has to show its end first, so the
  // button goes down a few frames later, and then the press is the only touch.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  ASSERT_TRUE(Testing::StepUntil([] { return Input::GetMouseButtonDown(0); }, 3));
  EXPECT_EQ(Input::TouchCount(), 1);
}

class GuiListener : public Behaviour {
 public:
  void OnGUI() override { heard.push_back(GuiEvent::Current().type); }
  std::vector<GuiEvent::Kind> heard;
};

TEST(Input, KeysAreStateAxesAndGuiEvents) {
  const auto listener = Testing::Make<GuiListener>();
  Step();
  Key(Kind::KeyDown, KeyCode::A);
  Key(Kind::KeyDown, KeyCode::UpArrow);
  // A goes down and up before one step. The key still counts as down for a frame, and its release
  // waits for the next.
  Key(Kind::KeyUp, KeyCode::A);
  Input::Submit({Kind::Wheel, 0, {0, 1}});
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_EQ(Input::GetAxis("Movement X"), -1);
  EXPECT_EQ(Input::GetAxis("Movement Y"), 1);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A) && Input::GetKey(KeyCode::UpArrow) && !Input::GetKeyDown(KeyCode::UpArrow));
  using enum GuiEvent::Kind;
  // The order is that of submission, though it spans two frames: the wheel waits behind the
  // held-back release of A.
  EXPECT_EQ(listener->heard, (std::vector{KeyDown, KeyDown, KeyUp, ScrollWheel}));
  EXPECT_THROW(Input::GetAxis("Sideways"), Error);
}

TEST(Input, ScriptsSubmitEventsAndNonsenseIsDropped) {
  // The first four calls are to be dropped without an error: a position that is NaN, a key code
  // out of range, a negative button and an unknown kind. The last two show that good events after
  // them still count.
  Testing::RunLua(R"(
    Input = Host.Engine.Input
    Input.Submit(Input.Kind.TouchDown, 1, 0 / 0, 0)
    Input.Submit(Input.Kind.KeyDown, 99999)
    Input.Submit(Input.Kind.MouseDown, -4, 1, 1)
    Input.Submit(77, 0)
    Input.Submit(Input.Kind.TouchDown, 2, 30, 40)
    Input.Submit(Input.Kind.KeyDown, Host.Engine.KeyCode.Q))");
  Step();
  // Input was set as a global by the first script, so this one relies on running in the same Lua
  // state.
  Testing::RunLua("assert(Input.touchCount == 1 and Input.GetTouch(0).position.y == 40 and not Input.GetKey(99999))");
  EXPECT_TRUE(Input::GetKey(KeyCode::Q));
}

}  // namespace
}  // namespace Engine
