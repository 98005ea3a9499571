// Keeps the frames of a run to the target frame rate.
#pragma once

#include <chrono>

namespace Engine {

/// Each frame is due one period after the last was due, so that the beat stays even; a frame that comes late is not
/// followed by hurried ones.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : m_due(start) {}

  /// When the next frame may begin. `now` for 0 frames per second or less, which set no limit.
  Clock::time_point Next(int frames_per_second, Clock::time_point now);
  /// Sleeps until then. Answers whether it had to.
  bool Wait(int frames_per_second);

 private:
  Clock::time_point m_due;
};

}  // namespace Engine
