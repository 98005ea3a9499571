// The loadable of one bundle, shared by everything that needs it, in its variants by where the file comes from.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "content/loadables/loadable.h"
#include "content/manifest/records.h"
#include "engine/base/callback.h"
#include "engine/bundles/asset_bundle.h"

namespace Engine {
class WebRequest;
}

namespace Ostrel {

class Download;

class Bundle : public Loadable {
 public:
  /// Asked first for every new bundle; null leaves the choice to `LoadInternal`.
  static Engine::Callback<std::shared_ptr<Bundle>(const BundleInfo&)> customBundleCreator;
  static std::unordered_map<std::string, std::shared_ptr<Bundle>>& Cache;
  static std::deque<std::shared_ptr<Bundle>> Unused;

  /// The bundle of that record, open or opening, with one more reference.
  static std::shared_ptr<Bundle> LoadInternal(const BundleInfo& info, bool mustCompleteOnNextFrame);
  /// The unload pass.
  static void UpdateBundles();

  BundleInfo info;
  std::shared_ptr<Engine::AssetBundle> assetBundle;

 protected:
  void OnUnload() override { assetBundle.reset(); }
  void OnUnused() override;

  /// Starts opening the file; the status becomes `Loading`.
  void Open(std::unique_ptr<Engine::BundleRequest> opening);
  /// Follows the opening, whose progress is added to `progress_before` unscaled.
  void UpdateOpening(float progress_before);
  /// Waits for the opening, and finishes with its result. A downloaded file that turns out damaged is deleted and,
  /// unless the load must complete at once, fetched again within the same load.
  void FinishOpening();

  /// Downloads the bundle into the download data folder, and then opens it; the status is `Downloading` until then.
  void Fetch(const std::string& url);
  /// Follows the download, and then the opening.
  void UpdateFetch();
  /// Blocks until a download under way ends.
  void AwaitFetch();

  std::unique_ptr<Engine::BundleRequest> request;
  std::shared_ptr<Download> download;

 private:
  void OnDownloadProgress(Download& running);
  void OnDownloaded(Download& finished);
};

/// A file on the device. One that is still at a server address fails: the update downloads before anything loads.
class LocalBundle : public Bundle {
 public:
  void LoadImmediate() override;

 private:
  void OnLoad() override;
  void OnUpdate() override;
};

/// Downloaded first, then opened.
class DownloadBundle : public Bundle {
 public:
  /// Blocks until the download ends.
  void LoadImmediate() override;

 private:
  void OnLoad() override;
  void OnUpdate() override { UpdateFetch(); }
};

/// Fetched by a web request, where there are no threads of our own. It cannot be loaded at once.
class WebBundle : public Bundle {
 public:
  WebBundle();
  ~WebBundle() override;

 private:
  void OnLoad() override;
  void OnUpdate() override;
  std::string CachePath() const;

  std::unique_ptr<Engine::WebRequest> operation;
};

}  // namespace Ostrel
