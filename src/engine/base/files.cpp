/*
 * Reads, replaces, lists and removes files, and cuts paths purely as text. Questions about a path
 * answer a filesystem error with false or none, while writing, creating and removing throw. A
 * write goes to a scratch file first, which is renamed over the target once its bytes are on disk.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine::Files {
namespace {

struct Closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// `fflush` hands the buffer to the system and `fsync` puts it on disk. Both must succeed before
// the rename, or a crash could leave the new name on incomplete content.
bool WriteThrough(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wb"));
  return file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since it was measured gives none, not a tail of zeros.
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be opened.
  std::filesystem::create_directories(Folder(path), ignored);
  // In the same folder, since a rename cannot replace a file across filesystems.
  const std::string scratch = path + ".tmp";
  if (!WriteThrough(scratch, bytes) || std::rename(scratch.c_str(), path.c_str()) != 0) {
    // Taken before `remove`, which may change `errno`.
    const std::string reason = std::generic_category().message(errno);
    std::remove(scratch.c_str());
    throw Error("cannot write {}: {}", path, reason);
  }
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<uint64_t> Size(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  return error ? std::nullopt : std::optional<uint64_t>(size);
}

std::optional<uint64_t> OwnSize(const std::string& path) {
  std::error_code error;
  // `symlink_status` looks at the link itself, so a link to a regular file gives none.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) return std::nullopt;
  return Size(path);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // After an error the iterator equals the end, and the loop does not run.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  // A folder is walked in no particular order.
  std::ranges::sort(names);
  return names;
}

void CreateFolder(const std::string& folder) {
  // `Folder` gives an empty path for a bare name; there is nothing to create then.
  if (!folder.empty()) std::filesystem::create_directories(folder);
}

// The check keeps this from removing an empty folder.
bool Remove(const std::string& path) { return Exists(path) && std::filesystem::remove(path); }

bool RemoveFolder(const std::string& folder) { return std::filesystem::remove_all(folder) > 0; }

// With no slash, `npos + 1` wraps to 0 and the whole path is the name.
std::string_view Name(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view Stem(std::string_view path) {
  const std::string_view name = Name(path);
  // With no dot the whole name is the stem; ".profile" has an empty stem and is all extension.
  return name.substr(0, name.rfind('.'));
}

std::string_view Extension(std::string_view path) { return Name(path).substr(Stem(path).size()); }

std::string_view Folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

bool StaysInside(std::string_view relative_path) {
  if (relative_path.empty() || relative_path.find('\0') != std::string_view::npos) return false;
  // Backslashes count as separators, so "a\..\b" is refused too.
  const std::string path = ReplaceAll(relative_path, "\\", "/");
  // Compares whole parts: "a..b" passes, "a/../b" does not, although it would end up inside.
  return !path.starts_with('/') && std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace Engine::Files
