#include "content/download/download_worker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "content/download/crc32.h"
#include "content/download/download.h"
#include "content/download/throttle.h"
#include "content/runtime/utility.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Ostrel {
namespace {

namespace Files = Engine::Files;

constexpr size_t kFileBufferSize = 256UL * 1024;
constexpr uint64_t kWriteBackStep = 4ULL << 20;

/// One try at completing the file. It checksums as it writes, so the file is not read back.
class Attempt final : Engine::TransferSink {
 public:
  Attempt(const DownloadWorker::Job& job, DownloadWorker::Progress& progress, const std::stop_token& stop)
      : m_job(job),
        m_info(job.info),
        m_progress(progress),
        m_stop(stop),
        m_size(job.info.size),
        m_partPath(Download::TemporaryPath(job.info.savePath)) {}

  /// Throws when the file is not whole and right afterwards.
  void Run() {
    const bool installed = ClearTheWay(m_info.savePath);
    const bool started = ClearTheWay(m_partPath);
    Engine::TransferOptions transport = m_job.transport;
    transport.first_byte = ResumePoint(started, installed);
    Open(transport.first_byte);
    Engine::Transfer(transport, *this, m_stop);
    const int flushed = std::fflush(m_file.get());
    if (flushed != 0 || fsync(fileno(m_file.get())) != 0 || std::fclose(m_file.release()) != 0) ThrowFileError();
    Verify();
    Install();
  }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  /// A folder, a link or anything else but a file where the download goes would fail every try, and every update.
  /// Answers whether a file is there.
  static bool ClearTheWay(const std::string& path) {
    std::error_code failure;
    const std::filesystem::file_status found = std::filesystem::symlink_status(path, failure);
    if (!std::filesystem::exists(found)) return false;
    if (std::filesystem::is_regular_file(found)) return true;
    std::filesystem::remove_all(path, failure);
    if (failure)
      throw Engine::Error("cannot remove {}, which stands where the download goes: {}", path, failure.message());
    Engine::Log::Warning("Removed {}, which stood where the download goes", path);
    return false;
  }

  /// The last byte in place is fetched again, so the range is never empty. A file that is too long is no use at all.
  uint64_t ResumePoint(bool started, bool installed) const {
    // A file that was left under its own name by an older client is resumed as well.
    if (!started && installed) started = std::rename(m_info.savePath.c_str(), m_partPath.c_str()) == 0;
    if (!started) return 0;
    const uint64_t length = Files::Size(m_partPath).value_or(0);
    return length == 0 || length > m_job.ceiling || (m_size != 0 && length > m_size) ? 0 : length - 1;
  }

  void Open(uint64_t position) {
    m_file.reset();
    const char* mode = position == 0 ? "wb" : "r+b";
    m_file.reset(std::fopen(m_partPath.c_str(), mode));
    if (!m_file && errno == ENOENT) {
      Files::CreateFolder(std::string(Files::Folder(m_partPath)));
      m_file.reset(std::fopen(m_partPath.c_str(), mode));
    }
    if (!m_file) ThrowFileError();
    std::setvbuf(m_file.get(), m_buffer.get(), _IOFBF, kFileBufferSize);
    m_checksum.ClearCrc();
    if (m_info.crc != 0) ChecksumUpTo(position);
    if (fseeko(m_file.get(), static_cast<off_t>(position), SEEK_SET) != 0) ThrowFileError();
    m_progress.bytes = position;
    m_writeBackFrom = position;
  }

  void ChecksumUpTo(uint64_t position) {
    std::string block(m_job.read_size, '\0');
    for (uint64_t left = position; left > 0; left -= block.size()) {
      ThrowIfStopped();
      block.resize(std::min<uint64_t>(left, block.size()));
      if (std::fread(block.data(), 1, block.size(), m_file.get()) != block.size()) ThrowFileError();
      m_checksum.Accumulate(block);
    }
  }

  void OnResponse(const Engine::TransferResponse& response) override {
    if (response.first_byte != m_progress.bytes) Open(0);
    if (m_size != 0 && response.total && *response.total != m_size) {
      throw Engine::Error("download size {0} mismatch {1}", *response.total, m_size);
    }
    if (response.length) ThrowIfPastCeiling(m_progress.bytes + *response.length);
    if (m_size == 0 && response.length) m_progress.size = m_size = m_progress.bytes + *response.length;
  }

  void OnData(std::string_view data) override {
    ThrowIfPastCeiling(m_progress.bytes + data.size());
    // Pieces of one read buffer pace a limited download evenly; with no limit they would only cost calls.
    const size_t piece_size = m_progress.bytes_per_second != 0 ? m_job.read_size : data.size();
    while (!data.empty()) {
      ThrowIfStopped();
      const std::string_view piece = data.substr(0, piece_size);
      if (std::fwrite(piece.data(), 1, piece.size(), m_file.get()) != piece.size()) ThrowFileError();
      if (m_info.crc != 0) m_checksum.Accumulate(piece);
      m_progress.bytes += piece.size();
      m_throttle.Consume(piece.size(), m_progress.bytes_per_second, m_stop);
      data.remove_prefix(piece.size());
    }
    StartWriteBack();
  }

  /// The disk starts on the bytes while more arrive, so that the flush at the end has little left to wait for.
  void StartWriteBack() {
    const uint64_t written = m_progress.bytes;
    if (written < m_writeBackFrom + kWriteBackStep) return;
    sync_file_range(fileno(m_file.get()), static_cast<off_t>(m_writeBackFrom), 0, SYNC_FILE_RANGE_WRITE);
    m_writeBackFrom = written - std::min<uint64_t>(written, kFileBufferSize);
  }

  /// The bytes are deleted: a server that sends too much has sent something else than the file.
  void ThrowIfPastCeiling(uint64_t bytes) {
    const uint64_t ceiling = m_size != 0 ? std::min(m_size, m_job.ceiling) : m_job.ceiling;
    if (bytes <= ceiling) return;
    m_file.reset();
    Files::Remove(m_partPath);
    m_progress.bytes = 0;
    if (m_info.size != 0) throw Engine::Error("download size {0} mismatch {1}", bytes, m_info.size);
    throw Engine::Error("download size {0} exceeds the limit of {1}", bytes, ceiling);
  }

  void Verify() {
    const uint64_t bytes = m_progress.bytes;
    if (m_size == 0) m_progress.size = m_size = bytes;
    if (bytes != m_size) throw Engine::Error("download size {0} mismatch {1}", bytes, m_size);
    if (m_info.crc != 0 && m_checksum.crc() != m_info.crc) {
      Files::Remove(m_partPath);
      throw Engine::Error("download crc {0} mismatch {1}", m_checksum.crc(), m_info.crc);
    }
  }

  /// The rename is what makes the file count, so it comes after the bytes are on the disk, and is made lasting too.
  void Install() const {
    if (std::rename(m_partPath.c_str(), m_info.savePath.c_str()) != 0) ThrowFileError();
    const std::string folder(Files::Folder(m_info.savePath));
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
      fsync(descriptor);
      close(descriptor);
    }
  }

  void ThrowIfStopped() const {
    if (m_stop.stop_requested()) throw Engine::Error("Request aborted");
  }

  [[noreturn]] void ThrowFileError() const {
    throw Engine::Error("cannot write {}: {}", m_info.savePath, std::generic_category().message(errno));
  }

  const DownloadWorker::Job& m_job;
  const DownloadInfo& m_info;
  DownloadWorker::Progress& m_progress;
  const std::stop_token& m_stop;
  uint64_t m_size;
  const std::string m_partPath;
  std::unique_ptr<char[]> m_buffer = std::make_unique_for_overwrite<char[]>(kFileBufferSize);
  std::unique_ptr<std::FILE, Closer> m_file;
  CRC32 m_checksum;
  Throttle m_throttle;
  uint64_t m_writeBackFrom = 0;
};

/// A whole file that is wrong would only be resumed from its last byte and fail again; it is better gone at once.
void DiscardIfFullButWrong(const DownloadInfo& info) {
  const std::string part = Download::TemporaryPath(info.savePath);
  if (info.crc == 0 || Files::Size(part) != info.size) return;
  if (!Utility::HasCRC32(part, info.crc)) Files::Remove(part);
}

/// The failure's text; empty on success.
std::string TryOnce(const DownloadWorker::Job& job, DownloadWorker::Progress& progress, const std::stop_token& stop) {
  try {
    Attempt(job, progress, stop).Run();
    return {};
  } catch (const std::exception& failure) {
    Engine::Guarded([&] { DiscardIfFullButWrong(job.info); });
    return failure.what();
  }
}

}  // namespace

DownloadWorker::DownloadWorker(Job job, uint64_t bytes_per_second) : m_job(std::move(job)) {
  m_progress.size = m_job.info.size;
  m_progress.retries_left = m_job.retries_left;
  m_progress.bytes_per_second = bytes_per_second;
  m_thread = Engine::WorkerThread([this](const std::stop_token& stop) { Run(stop); });
}

void DownloadWorker::Run(const std::stop_token& stop) {
  std::string error = TryOnce(m_job, m_progress, stop);
  while (!error.empty() && m_progress.retries_left > 0 && SleepFor(m_job.retry_delay, stop)) {
    --m_progress.retries_left;
    error = TryOnce(m_job, m_progress, stop);
  }
  m_progress.error = std::move(error);
  m_progress.finished = true;
}

}  // namespace Ostrel
