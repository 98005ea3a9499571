/*
 * Keeps one shared loadable per bundle name and takes its file to an open asset bundle. A local
 * file is opened directly, a server file is downloaded first, and on the web a request saves it
 * before it is opened; all three meet in `Open` and `FinishOpening`. The status steers the steps:
 * `Downloading` until the file has arrived, `Loading` while it opens. Updates follow the work
 * without blocking, while the `LoadImmediate` variants wait for it.
 */
#include "content/loadables/bundle.h"

#include <thread>

#include "content/download/download.h"
#include "content/runtime/pass.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/device/device.h"
#include "engine/net/web_request.h"

namespace Ostrel {
namespace {

// A download at 0.6 shows as 0.3, and the opening then counts on from 0.5.
constexpr float kDownloadShare = 0.5f;
constexpr std::chrono::milliseconds kPollInterval{1};

std::shared_ptr<Bundle> Create(const BundleInfo& info, const std::string& url) {
  // The web platform is decided before the custom creator, which is not asked there.
  if (Engine::Device::Current().GetPlatform() == Engine::Platform::Web) return std::make_shared<WebBundle>();
  if (std::shared_ptr<Bundle> custom = Bundle::customBundleCreator(info)) return custom;
  // Any string starts with an empty one, so without the first test an unset address would turn
  // local files into downloads.
  if (!Versions::DownloadURL.empty() && url.starts_with(Versions::DownloadURL)) {
    return std::make_shared<DownloadBundle>();
  }
  return std::make_shared<LocalBundle>();
}

std::unique_ptr<Engine::BundleRequest> OpenFile(const std::string& path) {
  return std::make_unique<Engine::BundleRequest>(Engine::FileSpan{.path = path});
}

}  // namespace

decltype(Bundle::customBundleCreator) Bundle::customBundleCreator;
decltype(Bundle::Cache) Bundle::Cache = Engine::Lasting<std::remove_reference_t<decltype(Cache)>>();
std::deque<std::shared_ptr<Bundle>> Bundle::Unused;

std::shared_ptr<Bundle> Bundle::LoadInternal(const BundleInfo& info, bool mustCompleteOnNextFrame) {
  auto cached = Cache.find(info.name);
  if (cached == Cache.end()) {
    const std::string url = Versions::GetBundlePathOrURL(info);
    cached = Cache.emplace(info.name, Create(info, url)).first;
    cached->second->info = info;
    // A custom creator may have set an address of its own, which is kept.
    if (cached->second->pathOrURL.empty()) cached->second->pathOrURL = url;
  }
  std::shared_ptr<Bundle> bundle = cached->second;
  bundle->Load(mustCompleteOnNextFrame);
  return bundle;
}

void Bundle::UpdateBundles() {
  UnloadUnreferenced(Unused, Cache, [](const Bundle& bundle) { return bundle.info.name; });
}

void Bundle::OnUnused() { Unused.push_back(Engine::Share(*this)); }

void Bundle::Open(std::unique_ptr<Engine::BundleRequest> opening) {
  request = std::move(opening);
  status = LoadableStatus::Loading;
}

void Bundle::UpdateOpening(float progress_before) {
  if (status != LoadableStatus::Loading) return;
  if (request && !request->IsDone()) {
    progress = progress_before + request->Progress();
  } else {
    FinishOpening();
  }
}

void Bundle::FinishOpening() {
  // An immediate load may come after the end, when `request` is already empty; without this test a
  // finished load would be turned into a failure.
  if (isDone()) return;
  if (!request) {
    Finish("request == null");
    return;
  }
  assetBundle = std::exchange(request, nullptr)->Take();
  // In the second condition `DropDamaged` comes first because it acts: it is called even when the
  // load must then fail. An existing `download` rules out another fetch, so a file that arrives
  // and still does not open cannot send the load round in circles.
  if (assetBundle) {
    Finish();
  } else if (Versions::DropDamaged(info) && !mustCompleteOnNextFrame && !download) {
    // The load waits for the bundle to come again, as for one that was never downloaded. A load that must complete
    // at once cannot wait for a server: it fails, and the next update brings the bundle.
    Fetch(Versions::GetDownloadURL(info.name));
  } else {
    Finish("assetBundle == null");
  }
}

void Bundle::Fetch(const std::string& url) {
  download = Download::DownloadAsync(url, Versions::GetDownloadDataPath(info.name), {this, &Bundle::OnDownloaded},
                                     info.size, info.crc);
  download->updated.Add({this, &Bundle::OnDownloadProgress});
  // Set last, so a callback from within `DownloadAsync` would be ignored by `OnDownloaded`; the
  // next `UpdateFetch` then picks up the finished download.
  status = LoadableStatus::Downloading;
}

void Bundle::UpdateFetch() {
  // A download that had been reported before, or that was cleared away, never calls back.
  if (download && download->isDone()) OnDownloaded(*download);
  // Does nothing while the status is still `Downloading`.
  UpdateOpening(kDownloadShare);
}

void Bundle::AwaitFetch() {
  if (isDone() || !download) return;
  while (!download->isDone()) {
    // The loop drives the download pass itself, since it holds up the thread that called it.
    Download::UpdateDownloads();
    std::this_thread::sleep_for(kPollInterval);
  }
  OnDownloaded(*download);
}

void Bundle::OnDownloadProgress(Download& running) {
  if (!isDone()) progress = running.progress() * kDownloadShare;
}

void Bundle::OnDownloaded(Download& finished) {
  // The callback, the update and the blocking wait can all report the same download; only the
  // first gets past this, so the file is not opened twice.
  if (status != LoadableStatus::Downloading) return;
  if (finished.status == DownloadStatus::Failed) {
    Finish(finished.error);
    return;
  }
  Versions::SetBundlePathOrURl(info.name, finished.info.savePath);
  Open(OpenFile(finished.info.savePath));
}

void LocalBundle::OnLoad() { Open(OpenFile(pathOrURL)); }

void LocalBundle::OnUpdate() {
  if (status == LoadableStatus::Downloading) {
    UpdateFetch();
  } else {
    // After a refetch the opening goes on from the download's half, so the progress does not fall
    // back to 0.
    UpdateOpening(download ? kDownloadShare : 0);
  }
}

void LocalBundle::LoadImmediate() {
  // A fetch under way is waited for, once it has started: the frame was going to wait for the file anyway.
  AwaitFetch();
  // If the fetch failed, the load is already finished and this leaves its error alone.
  FinishOpening();
}

void DownloadBundle::OnLoad() { Fetch(pathOrURL); }

void DownloadBundle::LoadImmediate() {
  if (isDone()) return;
  AwaitFetch();
  FinishOpening();
}

// Defined here, where `WebRequest` is a complete type, as the `unique_ptr` to it needs for
// deletion.
WebBundle::WebBundle() = default;
WebBundle::~WebBundle() = default;

std::string WebBundle::CachePath() const {
  if (!Engine::Files::StaysInside(info.name)) throw Engine::Error("Unsafe bundle name '{}'", info.name);
  return Versions::GetTemporaryPath("Web/" + info.name);
}

void WebBundle::OnLoad() {
  operation = std::make_unique<Engine::WebRequest>(pathOrURL, Engine::WebRequest::Options{.save_path = CachePath()});
}

void WebBundle::OnUpdate() {
  if (status != LoadableStatus::Loading || !operation) return;
  progress = operation->Progress();
  if (!operation->IsDone()) return;
  if (const std::string failure = std::exchange(operation, nullptr)->GetError(); !failure.empty()) {
    Finish(failure);
    return;
  }
  Open(OpenFile(CachePath()));
  // `operation` is empty from here on, so later updates return at their first test; the opening
  // has to be finished now or nothing would follow it.
  FinishOpening();
}

}  // namespace Ostrel
