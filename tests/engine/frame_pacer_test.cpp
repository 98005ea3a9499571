// The beat of the frames, with the clock handed in.
#include "engine/application/frame_pacer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

constexpr Clock::duration kThirtieth = Clock::duration(std::chrono::seconds(1)) / 30;
constexpr Clock::duration kSixtieth = Clock::duration(std::chrono::seconds(1)) / 60;

TEST(FramePacer, KeepsAnEvenBeatAndNeverHurriesToCatchUp) {
  const Clock::time_point start;
  FramePacer pacer(start);
  const auto after = [&](int ms) { return start + milliseconds(ms); };

  // Quick frames at 30 a second begin a thirtieth of a second apart, whatever each took.
  EXPECT_EQ(pacer.Next(30, after(5)), start + kThirtieth);
  EXPECT_EQ(pacer.Next(30, after(40)), start + 2 * kThirtieth);
  // A frame that took too long begins the next at once, and the beat goes on from there.
  EXPECT_EQ(pacer.Next(30, after(200)), after(200));
  EXPECT_EQ(pacer.Next(30, after(201)), after(200) + kThirtieth);
  // A new rate applies from the next frame; none sets no limit.
  const Clock::time_point due = pacer.Next(60, after(210));
  EXPECT_EQ(due, after(200) + kThirtieth + kSixtieth);
  for (const int none : {0, -1}) EXPECT_EQ(pacer.Next(none, after(240)), after(240));
}

}  // namespace
}  // namespace Engine
