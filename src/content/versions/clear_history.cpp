/*
 * Start lists the whole download folder once and queues what is to go; Update then works through
 * that queue in slices, deleting one file after another until the queue is empty or Updater
 * reports that the frame is busy. A folder with nothing to delete finishes within Start.
 */
#include "content/versions/clear_history.h"

#include "content/runtime/logger.h"
#include "content/runtime/updater.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"

namespace Ostrel {
namespace {

std::unordered_set<std::string> ReferencedNames() {
  std::unordered_set<std::string> names;
  for (const auto& manifest : Versions::Manifests) {
    names.insert({manifest->name, Manifest::GetVersionFile(manifest->name)});
    for (const BundleInfo& bundle : manifest->bundles) names.insert(bundle.name);
  }
  return names;
}

}  // namespace

void ClearHistory::Start() {
  Operation::Start();
  const std::unordered_set<std::string> referenced = ReferencedNames();
  for (const std::string& name : Engine::Files::List(Versions::DownloadDataPath)) {
    // Kept files count too: with 10 files of which 4 go, deletes() starts at 6 and the first
    // removal reports 7 of 10.
    ++size;
    if (!referenced.contains(name)) allFiles.push_back(Versions::DownloadDataPath + "/" + name);
  }
  if (allFiles.empty()) Finish();
}

void ClearHistory::Update() {
  while (!isDone() && !allFiles.empty()) {
    const std::string path = std::move(allFiles.front());
    // Taken off the queue before the removal, so a file that cannot be removed still counts as
    // handled and is not tried again.
    allFiles.pop_front();
    if (Engine::Files::Remove(path)) Logger::I("File.Delete:{0}", path);
    progress = static_cast<float>(deletes()) / static_cast<float>(size);
    updated(path, deletes(), size, progress);
    if (Updater::busy()) return;
  }
  if (!isDone()) Finish();
}

}  // namespace Ostrel
