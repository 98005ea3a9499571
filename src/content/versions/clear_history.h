// Deletes the files of the download folder that no registered manifest refers to. Subfolders are left alone.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "content/runtime/operation.h"

namespace Ostrel {

class ClearHistory : public Operation {
 public:
  void Start() override;
  void Update() override;

  /// The files that are kept count as handled from the start.
  int32_t deletes() const { return size - static_cast<int32_t>(allFiles.size()); }

  Engine::Callback<void(const std::string& path, int32_t deletes, int32_t size, float progress)> updated;
  int32_t size = 0;

 private:
  std::deque<std::string> allFiles;
};

}  // namespace Ostrel
