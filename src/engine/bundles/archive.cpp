#include "engine/bundles/archive.h"

#include <zip.h>

#include <algorithm>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

constexpr uint64_t kFirstReadSize = 1024ULL * 1024;
constexpr uint16_t kEarliestDosDate = 0x21;  // 1 January 1980
constexpr uint32_t kDeflateLevel = 3;

bool IsCompressedAlready(const std::string& name) { return name.ends_with(".png") || name.ends_with(".mp4"); }

void AddEntry(zip_t* archive, const std::string& name, const std::string& content) {
  zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
  const zip_int64_t index = source != nullptr ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    throw Error("Cannot archive {}: {}", name, zip_strerror(archive));
  }
  zip_set_file_compression(archive, index, IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel);
  zip_file_set_dostime(archive, index, 0, kEarliestDosDate, 0);
}

std::string ReadSource(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) throw Error("Cannot read the new archive");
  std::string bytes(stat.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

void Archive::Discard::operator()(zip* archive) const { zip_discard(archive); }

std::unique_ptr<Archive> Archive::Open(const FileSpan& file) {
  if (file.size > std::numeric_limits<zip_int64_t>::max()) return nullptr;
  Source source(zip_source_file_create(file.path.c_str(), file.offset, static_cast<zip_int64_t>(file.size), nullptr),
                zip_source_free);
  if (!source) return nullptr;

  auto archive = std::make_unique<Archive>();
  archive->m_path = file.path;
  archive->m_zip.reset(zip_open_from_source(source.get(), ZIP_RDONLY, nullptr));
  if (!archive->m_zip) return nullptr;
  std::ignore = source.release();  // the archive owns it now

  const zip_int64_t count = zip_get_num_entries(archive->m_zip.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive->m_zip.get(), index, 0);
    if (name == nullptr) return nullptr;
    archive->m_names.emplace_back(name);
  }
  // The library takes an empty file for an empty archive; a bundle never is one.
  return count > 0 ? std::move(archive) : nullptr;
}

std::string Archive::Read(size_t index) {
  const std::string& name = m_names.at(index);
  zip_stat_t stat;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip.get(), index, 0), zip_fclose);
  if (!file || zip_stat_index(m_zip.get(), index, 0, &stat) != 0) {
    throw Error("{} is damaged: {}", name, zip_strerror(m_zip.get()));
  }
  // The size that an entry states is checked against the bound before anything is inflated, and the read below never
  // goes past the stated size, so no entry takes more memory than the bound, whatever it claims.
  if (stat.size > MaxEntrySize) {
    throw Error("{} in {} would inflate to {} bytes, more than the limit of {} (Archive::MaxEntrySize)", name,
                Files::Name(m_path), stat.size, MaxEntrySize);
  }

  // The buffer grows with what really arrives, since the stated size may be a lie. It ends one byte longer than that
  // size, because the checksum is compared only by a read that meets the end.
  std::string bytes;
  uint64_t filled = 0;
  while (filled <= stat.size) {
    bytes.resize(std::min(stat.size + 1, std::max(kFirstReadSize, filled * 2)));
    const zip_int64_t count = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (count < 0) throw Error("{} is damaged: {}", name, zip_file_strerror(file.get()));
    if (count == 0) break;
    filled += count;
  }
  if (filled != stat.size) throw Error("{} is damaged: wrong length", name);
  bytes.resize(filled);
  return bytes;
}

std::string Archive::Build(const std::map<std::string, std::string>& entries) {
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip, Discard> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
  if (!archive) throw Error("Cannot create an archive");
  zip_source_keep(buffer.get());

  for (const auto& [name, content] : entries) AddEntry(archive.get(), name, content);
  if (zip_close(archive.get()) != 0) throw Error("Cannot write an archive: {}", zip_strerror(archive.get()));
  std::ignore = archive.release();  // closing freed it
  return ReadSource(buffer.get());
}

}  // namespace Engine
