// Downloads a list of files, strictly one after another.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "content/download/download_info.h"
#include "content/runtime/operation.h"

namespace Ostrel {

class Download;

/// The first file that fails ends it with that error; those before it stay.
class DownloadVersions : public Operation {
 public:
  explicit DownloadVersions(const std::vector<DownloadInfo>& infos) : groups(infos.begin(), infos.end()) {}

  void Start() override;
  void Update() override;

  Engine::Callback<void(DownloadVersions&)> updated;
  uint64_t totalSize = 0;
  uint64_t downloadedBytes = 0;

 private:
  void FetchFirst();
  void OnFileDone(const Download& download);

  std::deque<DownloadInfo> groups;
  std::shared_ptr<Download> m_current;
  uint64_t lastDownloadedBytes = 0;
};

}  // namespace Ostrel
