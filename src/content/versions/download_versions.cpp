/*
 * Start adds up the expected sizes and begins the first download; each Update polls the running
 * one, hands it to OnFileDone once it ends, and reports the bytes so far. OnFileDone and
 * FetchFirst together move the queue on until it is empty or a file fails.
 */
#include "content/versions/download_versions.h"

#include "content/download/download.h"

namespace Ostrel {

void DownloadVersions::Start() {
  Operation::Start();
  for (const DownloadInfo& info : groups) totalSize += info.size;
  FetchFirst();
}

void DownloadVersions::Update() {
  if (isDone()) return;
  // m_current is emptied before the call because OnFileDone may put the next download there; after
  // the last or a failed file it stays null.
  if (m_current->isDone()) OnFileDone(*std::exchange(m_current, nullptr));
  downloadedBytes = lastDownloadedBytes + (m_current ? m_current->downloadedBytes : 0);
  if (!isDone() && totalSize > 0) progress = static_cast<float>(downloadedBytes) / static_cast<float>(totalSize);
  updated(*this);
}

void DownloadVersions::FetchFirst() {
  if (groups.empty()) {
    Finish();
  } else {
    m_current = Download::DownloadAsync(groups.front());
  }
}

void DownloadVersions::OnFileDone(const Download& download) {
  if (download.status == DownloadStatus::Failed) {
    Finish(download.error);
    return;
  }
  groups.pop_front();
  // With files of 100 and 50 bytes, 20 bytes into the second give 100 + 20 of 150, a progress of
  // 0.8.
  lastDownloadedBytes += download.downloadedBytes;
  FetchFirst();
}

}  // namespace Ostrel
