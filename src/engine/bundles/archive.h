// The container behind a bundle: a ZIP archive, read entry by entry and written reproducibly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace Engine {

/// A stretch of a file.
struct FileSpan {
  std::string path;
  uint64_t offset = 0;
  uint64_t size = 0;  // 0 reaches to the end of the file
};

/// One thread at a time.
class Archive {
 public:
  /// The most bytes that one entry may inflate to. A phone ends an app that takes much more than this at once; the
  /// sample's largest entry is 3.5 MiB. Set it before the first read.
  static inline uint64_t MaxEntrySize = 64ULL << 20;

  /// None when the file is missing or is no archive.
  static std::unique_ptr<Archive> Open(const FileSpan& file);

  /// The bytes of an archive of these entries (name to content). The same entries always give the same bytes.
  static std::string Build(const std::map<std::string, std::string>& entries);

  const std::vector<std::string>& Names() const { return m_names; }

  /// The content of `Names()[index]`. Throws when the entry is damaged, or larger than `MaxEntrySize`.
  std::string Read(size_t index);

 private:
  struct Discard {
    void operator()(zip* archive) const;
  };

  std::string m_path;
  std::unique_ptr<zip, Discard> m_zip;
  std::vector<std::string> m_names;
};

}  // namespace Engine
