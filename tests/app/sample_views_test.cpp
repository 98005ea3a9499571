// The real program, off screen, under a player who tries what once went wrong in the sample's views; the scripts
// effects_screens.lua and battle_camera.lua play, and fail the run with a logged error when they see it again.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/child_process.h"
#include "support/test_support.h"

namespace {

using namespace Testing;

constexpr const char* kSecondsPerFrame = "0.0333";
// Under any limit of frames, a logged error or exception makes the exit status 1.
constexpr const char* kUnreachedFrameLimit = "2000000000";

class SampleViews : public testing::Test {
 protected:
  void SetUp() override {
    setenv("PLAYER_SCRIPT", (SourceFolder() + "/tests/support/player.lua").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SAMPLE_VIEW");
  }

  /// The lines that the script printed; the exit status is checked.
  static std::string Play(const std::string& script) {
    ChildProcess game({BuildFolder() + "/marchland", "--headless", "--data", ScratchFolder() + "/data", "--script",
                       SourceFolder() + "/tests/app/" + script, "--fixed-step", kSecondsPerFrame, "--frames",
                       kUnreachedFrameLimit});
    std::string printed;
    while (const std::optional<std::string> line = game.ReadLine()) printed += *line + "\n";
    EXPECT_EQ(game.Wait(), 0) << "an error or an exception was logged (the log is above)";
    return printed;
  }
};

// Each screen hid and showed the yard's layers for itself, so closing one uncovered what another still covered, and
// the scratch card's button and the video stayed over the hero's screen.
TEST_F(SampleViews, EffectsScreensShowOneAtATimeAndUncoverOnlyWhatTheyHid) {
  EXPECT_NE(Play("effects_screens.lua").find("screens checked"), std::string::npos);
}

// The follow camera swung into the ruins and hid the knight behind them.
TEST_F(SampleViews, BattleCameraKeepsTheKnightInSight) {
  const std::string printed = Play("battle_camera.lua");
  int hidden = -1;
  int frames = 0;
  const size_t at = printed.find("hidden ");
  ASSERT_NE(at, std::string::npos) << printed;
  ASSERT_EQ(std::sscanf(printed.c_str() + at, "hidden %d of %d frames", &hidden, &frames), 2);
  EXPECT_GT(frames, 300);
  EXPECT_EQ(hidden, 0) << "frames in which the scenery stood between the camera and the knight";
}

}  // namespace
