/*
 * Runs particle systems for set times and compares the number of live particles with what rate,
 * lifetime and limits allow, then draws two of them and looks at single pixels. Spawn wraps a
 * fragment of JSON fields in a template and returns the component, so a test states only the
 * settings it cares about.
 */
#include "engine/particles/particle_system.h"
#include "support/picture.h"

namespace Engine {
namespace {

using Testing::Step;
using Testing::StepSeconds;

Ref<ParticleSystem> Spawn(const std::string& fields) {
  return Testing::Spawn(R"({"type": "Template", "components": [{"type": "Engine.ParticleSystem", )" + fields + "}]}")
      ->GetComponent<ParticleSystem>();
}

TEST(Particles, AStreamPausesGoesOnAndDiesOutAfterAStop) {
  const auto system = Spawn(R"("emission": {"rateOverTime": 100}, "motion": {"lifetime": [2, 2]})");
  StepSeconds(1);
  EXPECT_NEAR(system->ParticleCount(), 100, 2);
  system->Pause();
  StepSeconds(5);
  EXPECT_NEAR(system->ParticleCount(), 100, 2);
  system->Play();
  StepSeconds(3);
  // With 100 a second living 2 seconds each, the number settles at 100 * 2 = 200.
  EXPECT_NEAR(system->ParticleCount(), 200, 2);
  EXPECT_EQ(Testing::AllocationsIn([] { Step(10); }), 0);

  system->Stop();
  StepSeconds(1);
  EXPECT_TRUE(system->IsPlaying());
  // 2.1 seconds after the stop even the youngest particle has outlived its 2 seconds.
  StepSeconds(1.1);
  EXPECT_FALSE(system->IsPlaying());
}

TEST(Particles, ABurstPlaysOnceAndAgainWhenSwitchedOn) {
  const auto system = Spawn(R"("emission": {"rateOverTime": 0, "burst": 30, "loop": false, "maxParticles": 20})");
  Step();
  // The limit of 20 cuts the burst of 30.
  EXPECT_EQ(system->ParticleCount(), 20);
  StepSeconds(1.5);
  EXPECT_FALSE(system->IsPlaying());
  system->GetGameObject().SetActive(false);
  system->GetGameObject().SetActive(true);
  Step();
  EXPECT_EQ(system->ParticleCount(), 20);
}

TEST(Particles, OnlyUnscaledAndSimulatedSystemsMoveWhileTimeStandsStill) {
  // A life of 9 seconds keeps deaths out of the counts below.
  const auto parent = Spawn(R"("motion": {"lifetime": [9, 9]})");
  const auto child = Spawn(R"("motion": {"lifetime": [9, 9]})");
  const auto unscaled = Spawn(R"("useUnscaledTime": true)");
  child->GetTransform().SetParent(parent->GetTransform());
  Time::SetScale(0);
  StepSeconds(0.55);
  EXPECT_EQ(parent->ParticleCount(), 0);
  EXPECT_EQ(unscaled->ParticleCount(), 5);

  // The second argument takes the children along, so the child gets 1.05 seconds and the parent
  // 2.05. At 10 a second that makes 10 and 20; the odd 0.05 keeps rounding from deciding.
  parent->Simulate(1.05f, true, false);
  parent->Simulate(1, false, false);
  EXPECT_EQ(parent->ParticleCount(), 20);
  EXPECT_EQ(child->ParticleCount(), 10);
}

TEST(Particles, AreDrawnScaledAndFollowTheirObjectOnlyInLocalSpace) {
  Testing::OpenWindow();
  Testing::MakePixelCamera();
  const auto emit = [](const std::string& space, const std::string& color, float y) {
    const auto system = Spawn(R"("playOnAwake": false, "motion": {"speed": [0, 0]}, "simulationSpace": ")" + space +
                              R"(", "look": {"size": [2, 2], "color": )" + color + "}");
    system->GetTransform().SetLocalScale({4, 4, 4});
    system->GetTransform().SetPosition({16, y, 0});
    system->Emit(1);
    // Moved after emitting: the local particle goes along to x = 48, the other stays at 16.
    system->GetTransform().SetPosition({48, y, 0});
  };
  emit("Local", "[1, 0, 0, 1]", 16);
  emit("World", "[0, 1, 0, 1]", 48);

  const Bitmap picture = Testing::DrawFrame();
  // Size 2 at scale 4 covers 8 pixels, 4 to each side of 48, so 51 is inside and 53 outside.
  EXPECT_TRUE(Testing::Shows(picture, 51, 19, Testing::kRed));
  EXPECT_TRUE(Testing::Shows(picture, 53, 16, Testing::kBlack));
  EXPECT_TRUE(Testing::Shows(picture, 16, 16, Testing::kBlack));
  EXPECT_TRUE(Testing::Shows(picture, 16, 48, Testing::kGreen));
}

}  // namespace
}  // namespace Engine
