/*
 * Paces a worker by counting bytes in one-second windows and sleeping out the rest of a used-up
 * one, unless a stop is requested.
 */
#include "content/download/throttle.h"

#include <condition_variable>
#include <mutex>

namespace Ostrel {

bool SleepFor(std::chrono::milliseconds duration, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

void Throttle::Consume(uint64_t bytes, uint64_t bytes_per_second, const std::stop_token& stop) {
  using std::chrono::steady_clock;
  if (bytes_per_second == 0) return;

  const auto second_end = m_secondStart + std::chrono::seconds(1);
  m_bytesThisSecond += bytes;
  // With a limit of 1000, two pieces of 600 make 1200: the second call sleeps, and the extra 200
  // is forgotten with the window.
  if (m_bytesThisSecond >= bytes_per_second) {
    SleepFor(std::chrono::ceil<std::chrono::milliseconds>(second_end - steady_clock::now()), stop);
  }
  if (const auto now = steady_clock::now(); now >= second_end) {
    m_secondStart = now;
    m_bytesThisSecond = 0;
  }
}

}  // namespace Ostrel
