/*
 * Works out when the next frame is due and sleeps until then.
 */
#include "engine/application/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace Engine {

FramePacer::Clock::time_point FramePacer::Next(int frames_per_second, Clock::time_point now) {
  if (frames_per_second <= 0) return m_due = now;
  // At 50 frames per second, after one due at 100 ms, the next is due at 120; if it is already
  // 135, that becomes the new beat.
  m_due = std::max(m_due + Clock::duration(std::chrono::seconds(1)) / frames_per_second, now);
  return m_due;
}

bool FramePacer::Wait(int frames_per_second) {
  const Clock::time_point now = Clock::now();
  const Clock::time_point due = Next(frames_per_second, now);
  if (due <= now) return false;
  std::this_thread::sleep_until(due);
  return true;
}

}  // namespace Engine
