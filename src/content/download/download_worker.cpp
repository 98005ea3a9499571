#include "content/download/download_worker.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "content/download/crc32.h"
#include "content/download/throttle.h"
#include "content/runtime/utility.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Ostrel {
namespace {

namespace Files = Engine::Files;

constexpr size_t kFileBufferSize = 256UL * 1024;

/// One try at completing the file. It checksums as it writes, so the file is not read back.
class Attempt final : Engine::TransferSink {
 public:
  Attempt(const DownloadWorker::Job& job, DownloadWorker::Progress& progress, const std::stop_token& stop)
      : m_job(job), m_info(job.info), m_progress(progress), m_stop(stop), m_size(job.info.size) {}

  /// Throws when the file is not whole and right afterwards.
  void Run() {
    Engine::TransferOptions transport = m_job.transport;
    transport.first_byte = ResumePoint();
    Open(transport.first_byte);
    Engine::Transfer(transport, *this, m_stop);
    if (std::fclose(m_file.release()) != 0) ThrowFileError();
    Verify();
  }

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  /// The last byte in place is fetched again, so the range is never empty. A file that is too long is no use at all.
  uint64_t ResumePoint() const {
    const uint64_t length = Files::Size(m_info.savePath).value_or(0);
    return length == 0 || (m_size != 0 && length > m_size) ? 0 : length - 1;
  }

  void Open(uint64_t position) {
    m_file.reset();
    Files::CreateFolder(std::string(Files::Folder(m_info.savePath)));
    m_file.reset(std::fopen(m_info.savePath.c_str(), position == 0 ? "wb" : "r+b"));
    if (!m_file) ThrowFileError();
    std::setvbuf(m_file.get(), m_buffer.data(), _IOFBF, m_buffer.size());
    m_checksum.ClearCrc();
    if (m_info.crc != 0) ChecksumUpTo(position);
    if (fseeko(m_file.get(), static_cast<off_t>(position), SEEK_SET) != 0) ThrowFileError();
    m_progress.bytes = position;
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
    if (m_size == 0 && response.length) m_progress.size = m_size = m_progress.bytes + *response.length;
  }

  void OnData(std::string_view data) override {
    while (!data.empty()) {
      ThrowIfStopped();
      const std::string_view piece = data.substr(0, m_job.read_size);
      if (std::fwrite(piece.data(), 1, piece.size(), m_file.get()) != piece.size()) ThrowFileError();
      if (m_info.crc != 0) m_checksum.Accumulate(piece);
      m_progress.bytes += piece.size();
      m_throttle.Consume(piece.size(), m_progress.bytes_per_second, m_stop);
      data.remove_prefix(piece.size());
    }
  }

  void Verify() {
    const uint64_t bytes = m_progress.bytes;
    if (m_size == 0) m_progress.size = m_size = bytes;
    if (bytes != m_size) throw Engine::Error("download size {0} mismatch {1}", bytes, m_size);
    if (m_info.crc != 0 && m_checksum.crc() != m_info.crc) {
      Files::Remove(m_info.savePath);
      throw Engine::Error("download crc {0} mismatch {1}", m_checksum.crc(), m_info.crc);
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
  std::vector<char> m_buffer = std::vector<char>(kFileBufferSize);
  std::unique_ptr<std::FILE, Closer> m_file;
  CRC32 m_checksum;
  Throttle m_throttle;
};

/// A file of the right length passes for complete later on, so a failed attempt must not leave a wrong one behind.
void DiscardIfFullButWrong(const DownloadInfo& info) {
  if (info.crc == 0 || Files::Size(info.savePath) != info.size) return;
  if (!Utility::HasCRC32(info.savePath, info.crc)) Files::Remove(info.savePath);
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
  m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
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
