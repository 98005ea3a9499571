// What to download, where to, and how to know that it arrived whole.
#pragma once

#include <cstdint>
#include <string>

namespace Ostrel {

struct DownloadInfo {
  std::string url;
  std::string savePath;
  uint64_t size = 0;  // 0 is not known
  uint32_t crc = 0;   // 0 is not checked
  /// The most bytes taken while `size` is 0; 0 is `Download::MaxUnknownSize`. A known size is its own limit.
  uint64_t limit = 0;
};

}  // namespace Ostrel
