// Finds out which of some bundles are still missing, and how large they are together.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/download/download_info.h"
#include "content/manifest/records.h"
#include "content/runtime/operation.h"

namespace Ostrel {

class GetDownloadSize : public Operation {
 public:
  explicit GetDownloadSize(const std::vector<const BundleInfo*>& candidates);

  void Start() override;
  void Update() override;

  size_t count() const { return bundles.size(); }
  /// The name of the bundle to examine next; empty past the end.
  std::string current() const { return index < bundles.size() ? bundles[index].name : std::string(); }

  /// What to hand to `Versions::DownloadAsync`.
  std::vector<DownloadInfo> result;
  uint64_t totalSize = 0;

 private:
  void Examine(const BundleInfo& bundle);

  std::vector<BundleInfo> bundles;  // copies, since a manifest may be replaced meanwhile
  size_t index = 0;
  std::unordered_set<std::string_view> m_listed;
};

}  // namespace Ostrel
