// Unpacks a bundle pack file into its own folder, on a thread of its own, and then deletes it.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/runtime/operation.h"

namespace Ostrel {

/// Bundles that are in place already are skipped, so an interrupted unpack goes on where it stopped.
class UnpackBinary : public Operation {
 public:
  static inline std::atomic<uint64_t> MaxBandwidth = 10485760;  // bytes per second; 0 is no limit

  explicit UnpackBinary(std::string path) : name(std::move(path)) {}

  void Start() override;
  void Update() override;

  const std::string name;
  /// Called on the main thread, once for each record.
  Engine::Callback<void(const std::string& message, float progress)> updated;

 private:
  struct Report {
    std::string message;
    float progress = 0;
  };

  /// What the worker has to tell since the main thread last looked.
  struct News {
    std::vector<Report> reports;
    std::optional<std::string> outcome;
  };

  void Unpack(const std::stop_token& stop);

  std::mutex m_mutex;
  News m_news;
  std::jthread m_thread;
};

}  // namespace Ostrel
