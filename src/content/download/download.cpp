/*
 * Runs the download queue from repeated calls of UpdateDownloads. DownloadAsync puts a new
 * download into Prepared and Cache; a pass moves it to Progressing while there is room, starts its
 * worker, copies the worker's progress into the fields and, once it is done, takes it out and
 * reports it. Cache keeps finished downloads for the totals until nothing runs. Cancel, Pause and
 * Retry change the status and the worker, and a later pass acts on the result.
 */
#include "content/download/download.h"

#include <algorithm>

#include "content/download/download_worker.h"
#include "content/runtime/logger.h"
#include "engine/base/files.h"
#include "engine/base/time.h"

namespace Ostrel {
namespace {

struct BandwidthSample {
  uint64_t bytes = 0;
  double time = 0;
};

BandwidthSample g_sample;

void SampleBandwidth() {
  const double now = Engine::Time::Real();
  if (now - g_sample.time < 1) return;
  const uint64_t total = Download::TotalDownloadedBytes();
  // With 5000 bytes before, a total of 8000 gives 3000, and a total of 2000 gives 0 where a plain
  // subtraction would wrap around.
  Download::TotalBandwidth = total - std::min(total, g_sample.bytes);  // a restarted file shrinks the total
  g_sample = {total, now};
}

}  // namespace

std::deque<std::shared_ptr<Download>> Download::Prepared;
std::vector<std::shared_ptr<Download>> Download::Progressing;
std::unordered_map<std::string, std::shared_ptr<Download>> Download::Cache;

std::shared_ptr<Download> Download::DownloadAsync(const DownloadInfo& info, Listener completed) {
  // Makes an empty entry for a new address, filled through this reference. For a known one, the
  // path, size and checksum of the first request stand.
  std::shared_ptr<Download>& download = Cache[info.url];
  if (download) {
    Logger::W("Download url {0} already exist.", info.url);
  } else {
    download = Prepared.emplace_back(std::make_shared<Download>(info));
  }
  download->completed.Add(std::move(completed));
  return download;
}

std::shared_ptr<Download> Download::DownloadAsync(const std::string& url, const std::string& savePath,
                                                  Listener completed, uint64_t size, uint32_t crc) {
  return DownloadAsync({.url = url, .savePath = savePath, .size = size, .crc = crc}, std::move(completed));
}

void Download::UpdateDownloads() {
  while (!Prepared.empty() && Progressing.size() < MaxDownloads) {
    Progressing.push_back(std::move(Prepared.front()));
    Prepared.pop_front();
    Progressing.back()->Start();
  }
  if (Progressing.empty()) {
    if (Cache.empty()) return;
    Cache.clear();
    // The next batch counts from 0, so it must not be compared with the old total.
    g_sample = {0, Engine::Time::Real()};
    return;
  }
  // A listener may run this pass again, or clear the list.
  for (size_t index = 0; index < Progressing.size();) {
    const std::shared_ptr<Download> download = Progressing[index];
    download->Poll();
    download->updated.FireGuarded(*download);
    if (!download->isDone()) {
      ++index;
    } else if (std::erase(Progressing, download) > 0) {
      // Skipped when the erase found nothing, because a listener emptied the list or a nested pass
      // has already reported this download. It is out of the list by now, so a listener that calls
      // Retry queues it anew.
      download->Report();
    }
  }
  SampleBandwidth();
}

void Download::ClearAllDownloads() {
  for (const auto& download : Progressing) download->Cancel();
  for (const auto& download : Prepared) download->Cancel();
  Prepared.clear();
  Progressing.clear();
  Cache.clear();
}

uint64_t Download::TotalDownloadedBytes() {
  uint64_t total = 0;
  for (const auto& [url, download] : Cache) total += download->downloadedBytes;
  return total;
}

uint64_t Download::TotalSize() {
  uint64_t total = 0;
  for (const auto& [url, download] : Cache) total += download->info.size;
  return total;
}

uint64_t Download::BandwidthShare() {
  if (MaxBandwidth == 0) return 0;
  // A share of 0 would mean no limit, so 5 bytes per second over 10 downloads still give 1.
  return std::max<uint64_t>(1, MaxBandwidth / std::max<size_t>(1, Progressing.size()));
}

uint64_t Download::Ceiling() const {
  if (info.size != 0) return info.size;
  return info.limit != 0 ? info.limit : MaxUnknownSize;
}

uint64_t Download::LowestSpeed() {
  // The bandwidth limit must not make every download too slow: it may be shared by the most downloads that can run.
  if (MaxBandwidth == 0) return LowSpeedLimit;
  // A limit of 10000 over 10 downloads gives 1000 each, halved to 500; from 20480 on, the
  // LowSpeedLimit of 1024 applies.
  return std::min(LowSpeedLimit, MaxBandwidth / std::max<uint32_t>(1, MaxDownloads) / 2);
}

Download::Download(DownloadInfo request) : info(std::move(request)) {}
Download::~Download() = default;

float Download::progress() const {
  return info.size == 0 ? 0 : static_cast<float>(downloadedBytes) / static_cast<float>(info.size);
}

void Download::Start() {
  // A download that was cancelled or paused while queued also comes here and must not begin.
  if (status != DownloadStatus::Wait || m_paused) return;
  // The right length is enough, with no checksum: changed content has a new name. A link is no file of that length:
  // the worker clears it.
  if (info.size != 0 && Engine::Files::OwnSize(info.savePath) == info.size) {
    downloadedBytes = info.size;
    status = DownloadStatus::Success;
    return;
  }
  status = DownloadStatus::Progressing;
  DownloadWorker::Job job{.info = info,
                          .transport = {.url = info.url,
                                        .ftp_user = FtpUserID,
                                        .ftp_password = FtpPassword,
                                        .http10 = true,
                                        .stall_timeout = StallTimeout,
                                        .low_speed_limit = LowestSpeed(),
                                        .low_speed_window = LowSpeedWindow,
                                        .trusted_certificates = TrustedCertificates},
                          .retries_left = MaxRetryTimes - retryTimes,
                          .retry_delay = RetryDelay,
                          .read_size = std::max<size_t>(1, ReadBufferSize),
                          .ceiling = Ceiling()};
  m_worker = std::make_unique<DownloadWorker>(std::move(job), BandwidthShare());
}

void Download::Poll() {
  if (!m_worker) return;
  DownloadWorker::Progress& shared = m_worker->GetProgress();
  const bool finished = shared.finished;  // read first, so that the counters below are final when it is true
  shared.bytes_per_second = BandwidthShare();
  downloadedBytes = shared.bytes;
  info.size = shared.size;
  // Start passes on what is left: with 3 allowed and 1 used, a worker started after a pause gets
  // 2.
  retryTimes = MaxRetryTimes - shared.retries_left;
  if (!finished) return;
  error = shared.error;
  status = error.empty() ? DownloadStatus::Success : DownloadStatus::Failed;
  m_worker.reset();
}

void Download::Report() {
  if (status == DownloadStatus::Failed) {
    Logger::E("Unable to download {0} with error {1}", info.url, error);
  } else {
    Logger::I("Success to download {0}", info.url);
  }
  // The list is emptied before the call, so a listener hears of one outcome only, and one added
  // meanwhile waits for the next.
  std::exchange(completed, {}).FireGuarded(*this);
}

// Only stops and marks the download. It stays in its list, and the next pass takes it out and
// reports it as failed, unless ClearAllDownloads drops the lists first.
void Download::Cancel() {
  m_worker.reset();
  error = "User Cancel.";
  status = DownloadStatus::Failed;
}

void Download::Pause() {
  if (isDone()) return;
  m_worker.reset();
  m_paused = true;
  status = DownloadStatus::Wait;
}

void Download::UnPause() {
  if (m_paused && !isDone()) Retry();
}

void Download::Retry() {
  m_worker.reset();
  m_paused = false;
  error.clear();
  status = DownloadStatus::Wait;
  const std::shared_ptr<Download> self = Engine::Share(*this);
  // A download in Progressing restarts in its place, one in Prepared just waits its turn, and one
  // in neither is queued again.
  if (std::ranges::count(Progressing, self) > 0) {
    Start();
  } else if (std::ranges::count(Prepared, self) == 0) {
    Prepared.push_back(self);
    // Does nothing if the address already has an entry.
    Cache.emplace(info.url, self);
  }
}

}  // namespace Ostrel
