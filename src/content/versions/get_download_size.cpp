/*
 * Walks the copied bundles across frames, at least one for each Update, and turns those that are
 * not downloaded yet into download requests while adding up their sizes.
 */
#include "content/versions/get_download_size.h"

#include "content/runtime/updater.h"
#include "content/versions/versions.h"

namespace Ostrel {

GetDownloadSize::GetDownloadSize(const std::vector<const BundleInfo*>& candidates) {
  bundles.reserve(candidates.size());
  for (const BundleInfo* bundle : candidates) bundles.push_back(*bundle);
}

void GetDownloadSize::Start() {
  Operation::Start();
  // An empty list has to finish here, since Update reads bundles[index] before it compares the
  // index. Offline, the result stays empty.
  if (Versions::OfflineMode || bundles.empty()) Finish();
}

void GetDownloadSize::Update() {
  while (!isDone()) {
    Examine(bundles[index]);
    if (++index == bundles.size()) Finish();
    if (Updater::busy()) return;
  }
}

void GetDownloadSize::Examine(const BundleInfo& bundle) {
  // A name listed twice is counted once. The set holds views into the names in `bundles`, which
  // must therefore not change after construction.
  if (Versions::IsDownloaded(bundle) || !m_listed.insert(bundle.name).second) return;
  totalSize += bundle.size;
  result.push_back({.url = Versions::GetDownloadURL(bundle.name),
                    .savePath = Versions::GetDownloadDataPath(bundle.name),
                    .size = bundle.size,
                    .crc = bundle.crc});
}

}  // namespace Ostrel
