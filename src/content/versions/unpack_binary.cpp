/*
 * Copies the records of a pack file out into single files beside it and deletes the pack at the
 * end. Start launches a worker that runs Unpack, which reads one record after another and lets
 * Extract write or skip its bytes. The worker never calls the listener itself: it leaves reports
 * and its outcome in m_news under m_mutex, and Update takes them from there, passes them on and
 * finishes the operation.
 */
#include "content/versions/unpack_binary.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "content/download/throttle.h"
#include "content/manifest/pack_file.h"
#include "content/runtime/utility.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Ostrel {
namespace {

namespace Files = Engine::Files;

// The most that is copied between two looks at the stop token and the throttle.
constexpr size_t kPieceSize = 4096;

// The stream must stand at the first byte of the record's data, and is left just behind it on
// success, where the next record begins.
void Extract(std::istream& pack, const BundleInfo& record, const std::string& target, Throttle& throttle,
             const std::stop_token& stop) {
  // Even a skipped record has to be stepped over, or its data would be read as the next record.
  if (Files::Size(target) == record.size && Utility::HasCRC32(target, record.crc)) {
    pack.seekg(static_cast<std::streamoff>(record.size), std::ios::cur);
    return;
  }
  Files::CreateFolder(std::string(Files::Folder(target)));
  std::ofstream file(target, std::ios::binary);
  std::array<char, kPieceSize> piece{};
  // A record of 10000 bytes goes in pieces of 4096, 4096 and 1808. A pack that ends early fails
  // the read, which ends the loop and is reported below.
  for (uint64_t left = record.size; left > 0 && pack && file && !stop.stop_requested(); left -= pack.gcount()) {
    pack.read(piece.data(), static_cast<std::streamsize>(std::min<uint64_t>(left, piece.size())));
    file.write(piece.data(), pack.gcount());
    throttle.Consume(pack.gcount(), UnpackBinary::MaxBandwidth, stop);
  }
  // Asked first, because a stopped copy leaves both streams in good order and would pass the next
  // test. The short file that remains does not match the record's size, so a later run writes it
  // anew.
  if (stop.stop_requested()) throw Engine::Error("User Cancel.");
  // The flush brings out late write errors, and puts the bytes on disk before the checksum reads
  // them back.
  if (!file.flush() || !pack) throw Engine::Error("cannot unpack {}", target);
  // A bundle of the right length is trusted from here on, so a damaged one must not stay.
  if (record.crc != 0 && !Utility::HasCRC32(target, record.crc)) {
    Files::Remove(target);
    throw Engine::Error("{} is damaged in the pack file", record.name);
  }
}

}  // namespace

void UnpackBinary::Start() {
  Operation::Start();
  m_thread = std::jthread([this](const std::stop_token& stop) {
    std::string failure;
    // An exception that left the thread's function would end the whole program, so its text
    // becomes the outcome. No exception leaves the text empty.
    try {
      Unpack(stop);
    } catch (const std::exception& caught) {
      failure = caught.what();
    }
    const std::scoped_lock lock(m_mutex);
    m_news.outcome = std::move(failure);
  });
}

void UnpackBinary::Update() {
  // Assigning an empty thread asks the old one to stop and waits for it, so a worker still copying
  // ends here too.
  if (isDone()) {
    m_thread = {};
    return;
  }
  std::unique_lock lock(m_mutex);
  // The news is taken out whole and the lock dropped before the callbacks run, so a slow listener
  // does not hold up the worker.
  const News news = std::exchange(m_news, {});
  lock.unlock();
  for (const Report& report : news.reports) {
    progress = report.progress;
    updated(report.message, progress);
  }
  // Comes after the reports, so the listener hears of the last record before the operation ends.
  if (news.outcome) Finish(*news.outcome);
}

void UnpackBinary::Unpack(const std::stop_token& stop) {
  const std::optional<uint64_t> length = Files::Size(name);
  if (!length) throw Engine::Error("File not found.");
  // Keeps the trailing slash: "data/a.pack" gives "data/", and a bare "a.pack" gives an empty
  // folder.
  const std::string folder = name.substr(0, name.size() - Files::Name(name).size());
  std::ifstream pack(name, std::ios::binary);
  Throttle throttle;
  for (uint64_t position = 0; position < *length;) {
    const BundleInfo record = ReadPackRecord(pack, *length);
    Extract(pack, record, folder + record.name, throttle, stop);
    // Taken from the stream, so it counts record headers and skipped data as well as copied bytes.
    position = pack.tellg();
    const std::scoped_lock lock(m_mutex);
    m_news.reports.push_back({record.name, static_cast<float>(position) / static_cast<float>(*length)});
  }
  // Reached only after the last record; an exception before this keeps the pack, so that the
  // unpack can be repeated.
  Files::Remove(name);
}

}  // namespace Ostrel
