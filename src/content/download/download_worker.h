// The background half of a download: the attempts, with resumption, checks and retries.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include "content/download/download_info.h"
#include "engine/base/worker_thread.h"
#include "engine/net/transfer.h"

namespace Ostrel {

/// Works from its own copy of the job, on a worker thread of its own, and shares nothing but `Progress`. Destroying it
/// stops the work and waits for it, so the target file is closed by then.
class DownloadWorker {
 public:
  struct Job {
    DownloadInfo info;
    Engine::TransferOptions transport;
    int32_t retries_left = 0;
    std::chrono::milliseconds retry_delay{};
    size_t read_size = 0;
    uint64_t ceiling = 0;  // the most bytes that the file may have
  };

  struct Progress {
    std::atomic<uint64_t> bytes = 0;
    std::atomic<uint64_t> size = 0;  // the job's, or else what the server told
    std::atomic<int32_t> retries_left = 0;
    std::atomic<uint64_t> bytes_per_second = 0;  // the limit, which the main thread sets; 0 is none
    std::atomic<bool> finished = false;
    std::string error;  // may be read once `finished`
  };

  DownloadWorker(Job job, uint64_t bytes_per_second);

  Progress& GetProgress() { return m_progress; }

 private:
  void Run(const std::stop_token& stop);

  const Job m_job;
  Progress m_progress;
  Engine::WorkerThread m_thread;
};

}  // namespace Ostrel
