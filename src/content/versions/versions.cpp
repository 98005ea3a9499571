/*
 * Keeps the shared state of the content runtime and answers from it where an asset, its bundle and
 * the bundle's file are. InitializeOnLoad fills in folders and factories, after which the Async
 * methods hand the work to operations, and Override enters the manifests that loading brings in.
 * Look-ups go from a path or alias to an asset record, from there to a bundle, and through
 * GetBundlePathOrURL to a location that is remembered by bundle name. Since that memory outlives
 * changes on disk, code that adds or removes bundle files has to correct it.
 */
#include "content/versions/versions.h"

#include <algorithm>

#include "content/loadables/bundled_asset.h"
#include "content/loadables/scene.h"
#include "content/manifest/manifest_version_file.h"
#include "content/manifest/string_extensions.h"
#include "content/runtime/logger.h"
#include "content/runtime/settings.h"
#include "content/runtime/utility.h"
#include "content/versions/clear_history.h"
#include "content/versions/download_versions.h"
#include "content/versions/get_download_size.h"
#include "content/versions/initialize_versions.h"
#include "content/versions/manifest_file.h"
#include "content/versions/player_settings.h"
#include "content/versions/unpack_binary.h"
#include "content/versions/update_versions.h"
#include "engine/application/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/device/device.h"

namespace Ostrel {
namespace {

namespace Files = Engine::Files;

void RequireArgument(const std::string& value, std::string_view name) {
  if (value.empty()) throw Engine::Error("invalid argument: {} is empty", name);
}

std::string DefaultLocalProtocol() {
  const Engine::Platform platform = Engine::Device::Current().GetPlatform();
  if (platform == Engine::Platform::MacOS || platform == Engine::Platform::IOS) return "file://";
  return platform == Engine::Platform::Windows ? "file:///" : "";
}

void FillIfEmpty(std::string& value, std::string_view fallback) {
  if (value.empty()) value = fallback;
}

}  // namespace

// A manifest's id is its index in this list, and NameWithManifests holds the same objects by name.
// Override keeps the two in step, so a manifest should be entered through it.
Versions::ManifestList Versions::Manifests;
std::unordered_map<std::string, std::shared_ptr<Manifest>> Versions::NameWithManifests;
std::unordered_map<std::string, std::string> Versions::BundleWithPathOrUrLs;
std::unordered_map<std::string, std::string> Versions::NameWithPaths;
std::unordered_set<std::string> Versions::PlayerAssets;
Versions::Names Versions::NeededBeforeDownload;
bool Versions::OfflineMode = false;
std::string Versions::PlayerDataPath;
std::string Versions::DownloadDataPath;
std::string Versions::DownloadURL;
std::string Versions::LocalProtocol;
std::string Versions::PlatformName;
Versions::TextRule Versions::getDownloadURL;
Versions::TextRule Versions::customLoadPath;
// These defaults can be replaced to have assets, scenes or manifests made by other code.
decltype(Versions::FuncCreateAsset) Versions::FuncCreateAsset = &BundledAsset::Create;
decltype(Versions::FuncCreateScene) Versions::FuncCreateScene = &BundledScene::Create;
decltype(Versions::FuncCreateManifest) Versions::FuncCreateManifest = &ManifestFile::Create;

// Only empty values are filled, so what the game sets beforehand stays, and a repeated call
// changes none of them. DownloadDataPath must be known before its folder is created in the last
// step.
void Versions::InitializeOnLoad() {
  if (!FuncCreateAsset) FuncCreateAsset = &BundledAsset::Create;
  if (!FuncCreateScene) FuncCreateScene = &BundledScene::Create;
  if (!FuncCreateManifest) FuncCreateManifest = &ManifestFile::Create;
  FillIfEmpty(LocalProtocol, DefaultLocalProtocol());
  FillIfEmpty(PlatformName, Utility::GetPlatformName());
  FillIfEmpty(PlayerDataPath, fmt::format("{}/{}", Engine::Application::ContentPath(), Utility::buildPath));
  FillIfEmpty(DownloadDataPath, fmt::format("{}/{}", Engine::Application::PersistentDataPath(), Utility::buildPath));
  Files::CreateFolder(DownloadDataPath);
}

std::shared_ptr<InitializeVersions> Versions::InitializeAsync() {
  const PlayerSettings& settings = SettingsOrDefault<PlayerSettings>("PlayerSettings");
  // Adds to the names already there and does not remove any.
  PlayerAssets.insert(settings.assets.begin(), settings.assets.end());
  // Has to come before the launch, so that the operation starts with its folders and factories in
  // place.
  InitializeOnLoad();
  return Operation::Launch<InitializeVersions>(settings.manifests);
}

std::shared_ptr<UpdateVersions> Versions::UpdateAsync(Names manifests) {
  return Operation::Launch<UpdateVersions>(std::move(manifests));
}

std::shared_ptr<GetDownloadSize> Versions::GetDownloadSizeAsync(const Names& groupNames) {
  return Operation::Launch<GetDownloadSize>(GetBundlesWithGroups(Manifests, groupNames));
}

// Measures manifests that were loaded but not yet registered, so a player can be asked before the
// update is committed. Call it before Commit or Dispose, after which the update has no manifests
// left and the list would be empty.
std::shared_ptr<GetDownloadSize> Versions::GetDownloadSizeAsync(const UpdateVersions& updateVersions,
                                                                const Names& groups) {
  return Operation::Launch<GetDownloadSize>(GetBundlesWithGroups(updateVersions.LoadedManifests(), groups));
}

std::shared_ptr<GetDownloadSize> Versions::GetDownloadSizeWithAssetsAsync(const Names& assetNames) {
  return Operation::Launch<GetDownloadSize>(GetBundlesWithAssets(Manifests, assetNames));
}

std::shared_ptr<GetDownloadSize> Versions::GetDownloadSizeAsyncWithAssetPaths(const UpdateVersions& updateVersions,
                                                                              const Names& assetPaths) {
  return Operation::Launch<GetDownloadSize>(GetBundlesWithAssets(updateVersions.LoadedManifests(), assetPaths));
}

std::shared_ptr<DownloadVersions> Versions::DownloadAsync(const std::vector<DownloadInfo>& infos) {
  return Operation::Launch<DownloadVersions>(infos);
}

std::shared_ptr<UnpackBinary> Versions::UnpackAsync(const std::string& name) {
  return Operation::Launch<UnpackBinary>(name);
}

std::shared_ptr<ClearHistory> Versions::ClearAsync() { return Operation::Launch<ClearHistory>(); }

void Versions::ClearDownloadData() {
  if (Files::RemoveFolder(DownloadDataPath)) Files::CreateFolder(DownloadDataPath);
  // The remembered locations may point at files that were just deleted. Clearing them makes the
  // next look-up work them out again.
  BundleWithPathOrUrLs.clear();
}

void Versions::Override(const std::shared_ptr<Manifest>& target) {
  // Adds an empty entry for a new name, which the branch below recognises as not registered. The
  // reference stays good because nothing else is inserted before it is assigned.
  std::shared_ptr<Manifest>& registered = NameWithManifests[target->name];
  if (registered) {
    // The newcomer takes over the id and so the place in the list, which keeps the search order
    // and the other manifests' ids as they were.
    target->id = registered->id;
    Manifests[target->id] = target;
  } else {
    // With two manifests registered under ids 0 and 1, the third gets id 2, the index at which it
    // is then appended.
    target->id = static_cast<int32_t>(Manifests.size());
    Manifests.push_back(target);
  }
  registered = target;
}

std::shared_ptr<Manifest> Versions::GetManifest(const std::string& name) {
  const auto found = NameWithManifests.find(name);
  return found == NameWithManifests.end() ? nullptr : found->second;
}

// Follows the order of registration: manifests of version 4 and 7 give "4.7".
std::string Versions::ManifestsVersion() {
  std::vector<int32_t> versions;
  for (const auto& manifest : Manifests) versions.push_back(manifest->version);
  return StringExtensions::Join(".", versions);
}

// Compares the side file in the download folder with what is registered. A registered version 3
// against 5 on disk is a change, an equal or lower one is not, and a manifest that is not
// registered counts as changed.
bool Versions::IsChanged(const std::string& manifest) {
  const auto side = ManifestVersionFile::Load(GetDownloadDataPath(Manifest::GetVersionFile(manifest)));
  const auto registered =
      std::ranges::find_if(Manifests, [&](const auto& each) { return manifest.find(each->name) != std::string::npos; });
  return registered == Manifests.end() || (*registered)->version < side.version;
}

// The path is taken by value because an alias is replaced in place. If several manifests hold the
// asset, the one registered first answers.
const AssetInfo* Versions::GetAsset(std::string path) {
  GetActualPath(path);
  for (const auto& manifest : Manifests) {
    if (const AssetInfo* asset = manifest->GetAsset(path)) return asset;
  }
  return nullptr;
}

bool Versions::GetDependencies(const std::string& assetPath, const BundleInfo*& bundle, BundleList& dependencies) {
  bundle = nullptr;
  dependencies.clear();
  // Counts down without going below zero: for three manifests i is 2, 1 and 0, and for none the
  // body is not entered.
  for (size_t i = Manifests.size(); i-- > 0;) {
    const AssetInfo* asset = Manifests[i]->GetAsset(assetPath);
    if (!asset) continue;
    bundle = Manifests[i]->GetBundle(asset->bundle);
    if (bundle) dependencies = Manifests[i]->GetDependencies(*bundle);
    // Finding the asset settles the answer, even when its bundle id leads nowhere. The result is
    // then true with a null bundle and no dependencies, so callers have to test the bundle as
    // well.
    return true;
  }
  return false;
}

const BundleInfo* Versions::GetBundle(const std::string& bundleName) {
  for (const auto& manifest : Manifests) {
    if (const BundleInfo* bundle = manifest->GetBundle(bundleName)) return bundle;
  }
  return nullptr;
}

Versions::Names Versions::GetAllAssetPaths() {
  Names paths;
  // The views point at the strings inside the manifests, not at the copies in `paths`, which move
  // when that list grows.
  std::unordered_set<std::string_view> seen;
  for (const auto& manifest : Manifests) {
    for (const std::string& path : manifest->allAssetPaths) {
      if (seen.insert(path).second) paths.push_back(path);
    }
  }
  return paths;
}

// The list holds bare pointers into the manifests, so these must stay alive as long as it is used.
Versions::BundleList Versions::GetBundlesWithGroups(const ManifestList& manifests, const Names& groupNames) {
  BundleList bundles;
  for (const auto& manifest : manifests) {
    for (const BundleInfo* bundle : manifest->GetBundlesWithGroups(groupNames)) {
      if (!IsShipped(*bundle)) bundles.push_back(bundle);
    }
  }
  return bundles;
}

Versions::BundleList Versions::GetBundlesWithAssets(const ManifestList& manifests, const Names& assetNames) {
  BundleList bundles;
  // Assets often share a bundle or a dependency, and each record must be counted once. Two
  // manifests that describe a bundle of the same name still give two entries, since the address is
  // compared and not the name.
  std::unordered_set<const BundleInfo*> seen;
  const auto add = [&](const BundleInfo* bundle) {
    if (seen.insert(bundle).second) bundles.push_back(bundle);
  };
  for (const auto& manifest : manifests) {
    // No names means the whole manifest, as an empty list of groups does.
    if (assetNames.empty()) std::ranges::for_each(manifest->GetBundlesWithGroups({}), add);
    for (const std::string& name : assetNames) {
      const AssetInfo* asset = manifest->GetAsset(name);
      const BundleInfo* holder = asset ? manifest->GetBundle(asset->bundle) : nullptr;
      if (!holder) continue;
      add(holder);
      for (const BundleInfo* dependency : manifest->GetDependencies(*holder)) {
        // A dependency is null where its id is out of range.
        if (dependency && !IsShipped(*dependency)) add(dependency);
      }
    }
  }
  return bundles;
}

// PlayerAssets names manifests and their side files as well as bundles. A bundle that bears the
// name of a registered manifest or of its version file is therefore not taken for the shipped
// file.
bool Versions::IsShipped(const BundleInfo& bundle) {
  if (!PlayerAssets.contains(bundle.name)) return false;
  return std::ranges::none_of(Manifests, [&](const auto& manifest) {
    return bundle.name == manifest->name || bundle.name == Manifest::GetVersionFile(manifest->name);
  });
}

bool Versions::DropDamaged(const BundleInfo& bundle) {
  // A file that was found whole is not read again in this run, however often its assets fail for other reasons.
  static std::unordered_set<std::string> whole;
  // An unsafe name is answered with false here, because GetDownloadDataPath would throw on it.
  // Offline and shipped bundles are not read from the download folder, so there is nothing to
  // delete.
  if (OfflineMode || IsShipped(bundle) || !Files::StaysInside(bundle.name) || whole.contains(bundle.name)) return false;
  const std::string path = GetDownloadDataPath(bundle.name);
  if (!Files::Exists(path)) return false;
  if (Utility::HasCRC32(path, bundle.crc)) {
    whole.insert(bundle.name);
    return false;
  }
  Logger::E("{0} is damaged: it is deleted, and downloaded again.", path);
  Files::Remove(path);
  // Otherwise GetBundlePathOrURL would go on returning the path of the deleted file.
  BundleWithPathOrUrLs.erase(bundle.name);
  return true;
}

bool Versions::IsDownloaded(const BundleInfo& bundle) {
  // A link or anything else but a file in its place is not the download, whatever the length of what it leads to.
  return OfflineMode || IsShipped(bundle) || Files::OwnSize(GetDownloadDataPath(bundle.name)) == bundle.size;
}

// The first answer is kept: later changes to OfflineMode, DownloadURL or the disk do not reach a
// bundle that was asked for before, until its entry is replaced or erased.
std::string Versions::GetBundlePathOrURL(const BundleInfo& bundle) {
  if (const auto known = BundleWithPathOrUrLs.find(bundle.name); known != BundleWithPathOrUrLs.end()) {
    return known->second;
  }
  std::string location;
  if (OfflineMode || IsShipped(bundle)) {
    location = GetPlayerDataPath(bundle.name);
  } else {
    // A bundle that is missing, or whose length is wrong, is read from the server.
    location = IsDownloaded(bundle) ? GetDownloadDataPath(bundle.name) : GetDownloadURL(bundle.name);
  }
  SetBundlePathOrURl(bundle.name, location);
  return location;
}

// Overwrites a remembered location, so a finished download can put its local path in the place of
// the server address.
void Versions::SetBundlePathOrURl(const std::string& name, const std::string& location) {
  BundleWithPathOrUrLs[name] = location;
}

std::shared_ptr<Asset> Versions::CreateAsset(const std::string& path, const Engine::TypeInfo& type) {
  RequireArgument(path, "path");
  return FuncCreateAsset(path, type);
}

std::shared_ptr<Scene> Versions::CreateScene(std::string path, bool additive) {
  RequireArgument(path, "path");
  // The factory receives the real path, also when the caller gave an alias.
  GetActualPath(path);
  return FuncCreateScene(path, additive);
}

std::shared_ptr<ManifestFile> Versions::CreateManifest(const std::string& name, bool builtin) {
  RequireArgument(name, "name");
  // The factory is given the name in lower case, so "Main" and "main" ask for the same manifest.
  return FuncCreateManifest(Engine::ToLowerAscii(name), builtin);
}

void Versions::OnReadAsset(const std::string& assetPath) {
  const std::string alias = CustomLoadPath(assetPath);
  if (alias.empty()) return;
  // emplace leaves an existing entry alone, so the first asset keeps the alias. If "a/Hero" and
  // "b/Hero" both yield "Hero", it goes on naming "a/Hero" and a warning is logged. Reading the
  // same asset again stays silent.
  const std::string& owner = NameWithPaths.emplace(alias, assetPath).first->second;
  if (owner != assetPath) Logger::W("{} already exist {}", alias, owner);
}

// Looks up once and does not follow an alias of an alias. A path that is no alias is left as it
// is.
void Versions::GetActualPath(std::string& path) {
  if (const auto found = NameWithPaths.find(path); found != NameWithPaths.end()) path = found->second;
}

std::string Versions::GetDownloadDataPath(const std::string& file) {
  if (!Files::StaysInside(file)) throw Engine::Error("Unsafe file name '{}'", file);
  return DownloadDataPath + "/" + file;
}

// The game's own rule goes first, and an empty answer falls back to the standard layout.
// DownloadURL must end in a slash, as none is put between it and the platform name.
std::string Versions::GetDownloadURL(const std::string& file) {
  const std::string url = getDownloadURL(file);
  return url.empty() ? DownloadURL + PlatformName + "/" + file : url;
}

std::string Versions::GetTemporaryPath(const std::string& file) {
  std::string path = Engine::Application::TemporaryCachePath() + "/" + file;
  // The name may contain folders: "a/b.tmp" needs "a" to exist before a file can be written there.
  Files::CreateFolder(std::string(Files::Folder(path)));
  return path;
}

}  // namespace Ostrel
