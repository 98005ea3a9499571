// Pacing for worker threads: an interruptible sleep and a limit in bytes per second.
#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>

namespace Ostrel {

/// Returns false, early, when a stop is requested.
bool SleepFor(std::chrono::milliseconds duration, const std::stop_token& stop);

class Throttle {
 public:
  /// Counts `bytes` and, once this second's allowance is used up, sleeps until the next second. 0 is no limit.
  void Consume(uint64_t bytes, uint64_t bytes_per_second, const std::stop_token& stop);

 private:
  std::chrono::steady_clock::time_point m_secondStart = std::chrono::steady_clock::now();
  uint64_t m_bytesThisSecond = 0;
};

}  // namespace Ostrel
