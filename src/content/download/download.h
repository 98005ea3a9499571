// One file fetched over HTTP, HTTPS or FTP, and the queue of all such downloads.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/download/download_info.h"
#include "engine/base/event.h"
#include "engine/base/shared.h"

namespace Ostrel {

class DownloadWorker;

enum class DownloadStatus : int32_t { Wait, Progressing, Success, Failed };

/// Main thread only: the download pass copies the worker's progress into the fields once a frame. The file is written
/// under `TemporaryPath` and takes its own name only once it is complete and checked; a download that would grow past
/// its size or limit is cut off, its bytes deleted, and fails.
class Download : public Engine::Shared {
 public:
  using Listener = Engine::Callback<void(Download&)>;

  static inline uint32_t MaxDownloads = 10;
  static inline uint64_t MaxBandwidth = 0;  // bytes per second over all downloads; 0 is no limit
  static inline int32_t MaxRetryTimes = 3;
  static inline std::chrono::milliseconds RetryDelay{1000};
  static inline double StallTimeout = 20;  // seconds of silence that fail an attempt
  /// An attempt that brings fewer bytes per second than this, over a whole window, fails as a silent one does.
  static inline uint64_t LowSpeedLimit = 1024;
  static inline double LowSpeedWindow = 30;  // seconds
  /// The most bytes of a download of unknown size and no limit of its own, such as a manifest.
  static inline uint64_t MaxUnknownSize = 64ULL << 20;
  static inline uint32_t ReadBufferSize = 4168;
  static inline std::string FtpUserID;
  static inline std::string FtpPassword;
  /// A PEM file of the certificates that HTTPS servers must be signed by, in place of the system's; empty keeps those.
  static inline std::string TrustedCertificates;

  static std::deque<std::shared_ptr<Download>> Prepared;
  static std::vector<std::shared_ptr<Download>> Progressing;
  /// By address, until a pass finds nothing running.
  static std::unordered_map<std::string, std::shared_ptr<Download>> Cache;
  static inline uint64_t TotalBandwidth = 0;  // bytes in the last second

  /// It starts in a later pass. An address that is in `Cache` gives that download, which never calls back if it has
  /// been reported already.
  static std::shared_ptr<Download> DownloadAsync(const DownloadInfo& info, Listener completed = {});
  static std::shared_ptr<Download> DownloadAsync(const std::string& url, const std::string& savePath,
                                                 Listener completed = {}, uint64_t size = 0, uint32_t crc = 0);
  /// The driver's download pass.
  static void UpdateDownloads();
  /// Cancels and forgets everything; no callback runs.
  static void ClearAllDownloads();

  static bool Working() { return !Progressing.empty(); }
  static uint64_t TotalDownloadedBytes();
  static uint64_t TotalSize();

  /// Where the file grows until it is whole.
  static std::string TemporaryPath(const std::string& savePath) { return savePath + ".part"; }

  explicit Download(DownloadInfo request);
  ~Download() override;

  /// The partial file stays, and is closed when this returns.
  void Cancel();
  /// Stops the transfer and keeps its place among the running downloads; `UnPause` resumes from the partial file.
  void Pause();
  void UnPause();
  /// Starts over from what is in place, also after a failure.
  void Retry();

  bool isDone() const { return status == DownloadStatus::Success || status == DownloadStatus::Failed; }
  /// 0 while the size is not known.
  float progress() const;

  DownloadInfo info;
  DownloadStatus status = DownloadStatus::Wait;
  std::string error;
  uint64_t downloadedBytes = 0;
  int32_t retryTimes = 0;
  Engine::Event<void(Download&)> completed;
  Engine::Event<void(Download&)> updated;

 private:
  static uint64_t BandwidthShare();
  static uint64_t LowestSpeed();

  /// The most bytes that the file may have.
  uint64_t Ceiling() const;
  void Start();
  void Poll();
  void Report();

  std::unique_ptr<DownloadWorker> m_worker;
  bool m_paused = false;
};

}  // namespace Ostrel
