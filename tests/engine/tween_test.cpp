/*
 * Checks easing curves against known numbers, and the life of a tween by running frames. Tweens
 * move only while Step runs, and their effect is read from a transform or from variables that the
 * callbacks capture. Sixty steps make one second, which the frame counts rely on.
 */
#include "engine/tween/tween.h"

#include "support/test_support.h"

namespace Engine {
namespace {

using namespace Testing;

TEST(Ease, FollowsTheStandardEquations) {
  // InExpo at 0 needs an exact 0: the bare formula gives 2^-10, about 0.001, which is outside the
  // tolerance. Ease 99 has to return the progress unchanged.
  const struct {
    Ease ease;
    float progress, expected;
  } cases[] = {{Ease::InCirc, 0.6f, 0.2f},          {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutSine, 0.25f, 0.14645f},
               {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InBack, 0.5f, -0.0877f}, {Ease::OutBounce, 0.5f, 0.765625f},
               {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::InExpo, 0, 0},           {Ease{99}, 0.3f, 0.3f}};
  for (const auto& [ease, progress, expected] : cases) EXPECT_NEAR(Eased(ease, progress), expected, 1e-4f);
}

TEST(Tween, MovesAfterItsDelayAndCompletesOnceOnTheEnd) {
  Transform& mover = GameObject::Create()->GetTransform();
  int completions = 0;
  Tween::Move(mover, {6, 0, 0}, 1)->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
  Step(60);
  // Half of the second goes to the delay and half to the move: 6 * 0.5 = 3.
  EXPECT_TRUE(Near(mover.Position(), {3, 0, 0}));
  EXPECT_EQ(AllocationsIn([] { Step(); }), 0);
  Step(60);
  EXPECT_EQ(mover.Position(), (Vector3{6, 0, 0}));
  EXPECT_EQ(completions, 1);
}

TEST(Tween, EndsWithoutCompletingWithItsTargetOrAFailingStep) {
  const auto object = GameObject::Create();
  const std::shared_ptr<Tween> tweens[] = {Tween::Move(object->GetTransform(), {1, 0, 0}, 0.1f),
                                           Tween::Value(0, 1, 0.1f, {}),
                                           Tween::Value(0, 1, 0.1f, [](float) { throw Error("broken"); })};
  tweens[1]->SetTarget(object);
  for (const auto& tween : tweens) tween->OnComplete([] { FAIL(); });
  DestroyImmediate(object);
  const LogCapture log;
  Step(20);
  for (const auto& tween : tweens) EXPECT_FALSE(tween->IsActive());
  // The one error comes from the throwing step; the tweens whose target is gone end silently.
  EXPECT_EQ(log.Errors().size(), 1);
}

TEST(Tween, DelayedCallIgnoresTheTimeScaleAndAStepMayKillItsOwnTween) {
  Time::SetScale(0);
  bool called = false;
  Tween::DelayedCall(0.1f, [&] { called = true; });
  int steps = 0;
  std::shared_ptr<Tween> tween;
  tween = Tween::Value(0, 1, 1, [&](float) {
    // The variable is null until Value returns, so the first step has to come in a later frame.
    tween->Kill();
    ++steps;
  });
  Step(7);
  EXPECT_TRUE(called);
  EXPECT_EQ(steps, 1);
}

TEST(Tween, TextNeverCutsACharacter) {
  std::vector<std::string> seen;
  Tween::Text("a城😀z", 1, [&](const std::string& text) {
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  });
  Step(65);
  // The characters take 1, 3, 4 and 1 bytes; a cut by bytes would show up here as an extra, broken
  // entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "a城", "a城😀", "a城😀z"}));
}

}  // namespace
}  // namespace Engine
