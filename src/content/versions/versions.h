// The registry of the content runtime: folders and addresses, the registered manifests, aliases, and where each
// bundle is read from. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/download/download_info.h"
#include "content/manifest/manifest.h"
#include "engine/base/callback.h"

namespace Engine {
class TypeInfo;
}

namespace Ostrel {

class Asset;
class ClearHistory;
class DownloadVersions;
class GetDownloadSize;
class InitializeVersions;
class ManifestFile;
class Scene;
class UnpackBinary;
class UpdateVersions;

/// The records that the look-ups return are null when there is none, and good until their manifest is replaced.
class Versions {
 public:
  using Names = std::vector<std::string>;
  using ManifestList = std::vector<std::shared_ptr<Manifest>>;
  using BundleList = std::vector<const BundleInfo*>;
  /// An empty result is none.
  using TextRule = Engine::Callback<std::string(const std::string&)>;

  static constexpr std::string_view APIVersion = "6.1.8";

  static ManifestList Manifests;
  static std::unordered_map<std::string, std::shared_ptr<Manifest>> NameWithManifests;
  static std::unordered_map<std::string, std::string> BundleWithPathOrUrLs;
  static std::unordered_map<std::string, std::string> NameWithPaths;
  /// The bundles and manifests that came with the application.
  static std::unordered_set<std::string> PlayerAssets;
  /// Asset paths that the client loads before it can download anything, such as the dialog that asks the player: a
  /// manifest that puts one in a bundle that the device lacks is refused (`CheckManifest`).
  static Names NeededBeforeDownload;

  /// No content server: everything is read from the package.
  static bool OfflineMode;
  static std::string PlayerDataPath;
  static std::string DownloadDataPath;
  static std::string DownloadURL;
  static std::string LocalProtocol;
  static std::string PlatformName;

  static TextRule getDownloadURL;  // file name to address
  static TextRule customLoadPath;  // asset path to alias
  static Engine::Callback<std::shared_ptr<Asset>(const std::string&, const Engine::TypeInfo&)> FuncCreateAsset;
  static Engine::Callback<std::shared_ptr<Scene>(const std::string&, bool)> FuncCreateScene;
  static Engine::Callback<std::shared_ptr<ManifestFile>(const std::string&, bool)> FuncCreateManifest;

  /// Fills in whichever factories and folders are still unset.
  static void InitializeOnLoad();

  // Each returns the started operation.
  static std::shared_ptr<InitializeVersions> InitializeAsync();
  static std::shared_ptr<UpdateVersions> UpdateAsync(Names manifests);
  static std::shared_ptr<GetDownloadSize> GetDownloadSizeAsync(const Names& groupNames = {});
  static std::shared_ptr<GetDownloadSize> GetDownloadSizeAsync(const UpdateVersions& updateVersions,
                                                               const Names& groups);
  static std::shared_ptr<GetDownloadSize> GetDownloadSizeWithAssetsAsync(const Names& assetNames);
  static std::shared_ptr<GetDownloadSize> GetDownloadSizeAsyncWithAssetPaths(const UpdateVersions& updateVersions,
                                                                             const Names& assetPaths);
  static std::shared_ptr<DownloadVersions> DownloadAsync(const std::vector<DownloadInfo>& infos);
  static std::shared_ptr<UnpackBinary> UnpackAsync(const std::string& name);
  static std::shared_ptr<ClearHistory> ClearAsync();
  static void ClearDownloadData();

  /// Registers a manifest, in the place of the one of the same name if there is one.
  static void Override(const std::shared_ptr<Manifest>& target);
  static std::shared_ptr<Manifest> GetManifest(const std::string& name);
  static std::string ManifestsVersion();
  static bool IsChanged(const std::string& manifest);

  /// Takes an alias too, and asks the manifests from the first to the last.
  static const AssetInfo* GetAsset(std::string path);
  /// Takes no alias, and asks the manifests from the last to the first. A record is null where its id is out of range.
  static bool GetDependencies(const std::string& assetPath, const BundleInfo*& bundle, BundleList& dependencies);
  static const BundleInfo* GetBundle(const std::string& bundleName);
  static Names GetAllAssetPaths();
  static BundleList GetBundlesWithGroups(const ManifestList& manifests, const Names& groupNames);
  static BundleList GetBundlesWithAssets(const ManifestList& manifests, const Names& assetNames);

  /// Came with the application as that bundle: a manifest or side file of ours is no bundle, whatever a manifest
  /// calls its bundles.
  static bool IsShipped(const BundleInfo& bundle);
  /// A regular file of the right length counts, and no link: every file under a bundle's name was checked when it was
  /// written, and one that is damaged later is found when it fails to open (`DropDamaged`).
  static bool IsDownloaded(const BundleInfo& bundle);
  /// For a bundle that failed to open or to read: when the downloaded file does not have the bundle's checksum, deletes
  /// it and forgets where the bundle lies, so that it is downloaded again: by the load that found it where that load
  /// may wait (`Bundle::FinishOpening`), else by the next update. Answers whether it did.
  static bool DropDamaged(const BundleInfo& bundle);
  /// Worked out once per name: a server address stays even after the bundle has been downloaded.
  static std::string GetBundlePathOrURL(const BundleInfo& bundle);
  static void SetBundlePathOrURl(const std::string& name, const std::string& location);

  // Each throws on an empty path or name.
  static std::shared_ptr<Asset> CreateAsset(const std::string& path, const Engine::TypeInfo& type);
  static std::shared_ptr<Scene> CreateScene(std::string path, bool additive);
  static std::shared_ptr<ManifestFile> CreateManifest(const std::string& name, bool builtin);

  static void OnReadAsset(const std::string& assetPath);
  static std::string CustomLoadPath(const std::string& assetPath) { return customLoadPath(assetPath); }
  /// Replaces an alias by the path that it names.
  static void GetActualPath(std::string& path);

  static std::string GetPlayerDataPath(const std::string& file) { return PlayerDataPath + "/" + file; }
  static std::string GetPlayerDataURL(const std::string& file) { return LocalProtocol + GetPlayerDataPath(file); }
  /// Names come from the server, so one that would lead out of the folder throws.
  static std::string GetDownloadDataPath(const std::string& file);
  static std::string GetDownloadDataSystemPath(const std::string& file) { return GetDownloadDataPath(file); }
  static std::string GetDownloadURL(const std::string& file);
  /// Also creates the folder that holds it.
  static std::string GetTemporaryPath(const std::string& file);
};

}  // namespace Ostrel
