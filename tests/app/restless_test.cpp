// The real program, off screen, under a player who switches between the views at random; restless.lua plays. Nothing
// may fail, and nothing may grow from the first round to the last.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"

namespace {

using namespace Testing;

constexpr const char* kSecondsPerFrame = "0.1";
// Under any limit of frames, a logged error or exception makes the exit status 1.
constexpr const char* kUnreachedFrameLimit = "2000000000";
constexpr int kRounds = 4;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSwitches = 40;  // the checked program is several times slower
#else
constexpr int kSwitches = 200;
#endif

/// What the script counts at rest on the start view, after each round.
struct Census {
  long frames = 0, handles = 0, objects = 0, gpu_objects = 0;
};

/// RESTLESS_SEED and RESTLESS_SWITCHES choose another journey.
long FromEnvironment(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

class Restless : public testing::Test {
 protected:
  void SetUp() override {
    setenv("PLAYER_SCRIPT", (SourceFolder() + "/tests/support/player.lua").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SAMPLE_VIEW");
  }

  static ChildProcess Launch(const std::string& script, long seed) {
    return ChildProcess({BuildFolder() + "/marchland", "--headless", "--data", ScratchFolder() + "/data", "--script",
                         SourceFolder() + "/tests/app/" + script, "--fixed-step", kSecondsPerFrame, "--frames",
                         kUnreachedFrameLimit, "--seed", std::to_string(seed)});
  }

  /// The censuses of the rounds; the exit status is checked.
  static std::vector<Census> Play(long seed, long switches) {
    setenv("RESTLESS_SEED", std::to_string(seed).c_str(), 1);
    setenv("RESTLESS_SWITCHES", std::to_string(switches).c_str(), 1);
    setenv("RESTLESS_ROUNDS", std::to_string(kRounds).c_str(), 1);
    ChildProcess game = Launch("restless.lua", seed);
    std::vector<Census> censuses;
    while (const std::optional<std::string> line = game.ReadLine()) {
      Census census;
      int round = 0;
      if (std::sscanf(line->c_str(), "census %d frames %ld handles %ld objects %ld gpu %ld", &round, &census.frames,
                      &census.handles, &census.objects, &census.gpu_objects) == 5) {
        censuses.push_back(census);
      }
    }
    EXPECT_EQ(game.Wait(), 0) << "an error or an exception was logged (the log is above)";
    return censuses;
  }

  static void Journey(long switches) {
    const long seed = FromEnvironment("RESTLESS_SEED", 1);
    SCOPED_TRACE(fmt::format("seed {}: RESTLESS_SEED={} plays it again", seed, seed));
    const std::vector<Census> censuses = Play(seed, switches);
    ASSERT_EQ(censuses.size(), size_t{kRounds}) << "the journey broke off";
    std::string rounds;
    for (const Census& census : censuses) {
      rounds += fmt::format("\n  after frame {}: {} handles, {} objects, {} GPU objects", census.frames, census.handles,
                            census.objects, census.gpu_objects);
    }
    const Census& first = censuses.front();
    const Census& last = censuses.back();
    EXPECT_EQ(last.handles, first.handles) << rounds;
    EXPECT_EQ(last.objects, first.objects) << rounds;
    EXPECT_EQ(last.gpu_objects, first.gpu_objects) << rounds;
  }
};

TEST_F(Restless, SwitchingViewsAtRandomLeavesNothingBehind) {
  Journey(FromEnvironment("RESTLESS_SWITCHES", kSwitches));
}

// Its dying units used to live on into the next view, and to fail there for want of the map's scale.
TEST_F(Restless, LeavingAViewAsAFormationFallsLeavesNoUnitBehind) {
  ChildProcess game = Launch("hasty_leave.lua", 1);
  EXPECT_EQ(game.Wait(), 0) << "an error or an exception was logged (the log is above)";
}

/// Too long for every run: --gtest_also_run_disabled_tests --gtest_filter='Restless.*'.
TEST_F(Restless, DISABLED_TwoThousandSwitchesLeaveNothingBehind) { Journey(2000); }

}  // namespace
