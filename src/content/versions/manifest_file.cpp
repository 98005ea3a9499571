#include "content/versions/manifest_file.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "content/download/download.h"
#include "content/manifest/string_extensions.h"
#include "content/runtime/logger.h"
#include "content/runtime/pass.h"
#include "content/runtime/utility.h"
#include "content/versions/manifest_check.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "engine/net/web_request.h"

namespace Ostrel {
namespace {

namespace Files = Engine::Files;

constexpr float kSideFileShare = 0.2f;
constexpr uint64_t kSideFileLimit = 512;  // "version,length,crc" is a few dozen bytes

/// Without the alias hook: a manifest names its aliases only once it has been chosen.
std::shared_ptr<Manifest> ReadManifest(const std::string& path) {
  auto manifest = std::make_shared<Manifest>();
  manifest->Load(path);
  return manifest;
}

void Adopt(std::shared_ptr<Manifest>& target, std::shared_ptr<Manifest> chosen, const std::string& name) {
  chosen->name = name;
  chosen->onReadAsset = &Versions::OnReadAsset;
  for (const AssetInfo& asset : chosen->assets) Versions::OnReadAsset(chosen->allAssetPaths[asset.id]);
  target = std::move(chosen);
}

/// Anything at all, a folder or a dangling link included.
bool Occupied(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::unordered_map<std::string, std::shared_ptr<const Manifest>>& ShippedManifests() {
  static std::unordered_map<std::string, std::shared_ptr<const Manifest>> shipped;
  return shipped;
}

}  // namespace

std::deque<std::shared_ptr<ManifestFile>> ManifestFile::Unused;

std::shared_ptr<ManifestFile> ManifestFile::Create(const std::string& name, bool builtin) {
  std::shared_ptr<ManifestFile> file;
  if (builtin) {
    file = std::make_shared<BuiltinManifestFile>();
  } else {
    file = std::make_shared<DownloadManifestFile>();
  }
  file->name = name;
  return file;
}

std::shared_ptr<ManifestFile> ManifestFile::LoadAsync(const std::string& name, bool builtin) {
  std::shared_ptr<ManifestFile> file = Versions::CreateManifest(name, builtin);
  file->Load();
  return file;
}

void ManifestFile::UpdateFiles() { UnloadDone(Unused); }

void ManifestFile::OnUnused() { Unused.push_back(Engine::Share(*this)); }

std::string ManifestFile::ManifestName() const {
  const auto pieces = StringExtensions::NonEmptyPieces(name, "_");
  return pieces.size() >= 2 ? std::string(pieces[0]) : name;
}

bool ManifestFile::changed() const {
  if (!versionFile) return false;
  const std::shared_ptr<Manifest> registered = Versions::GetManifest(ManifestName());
  // The same version with another checksum is another publish of it, as the copy that came with the application
  // already counts it: so a fault of a publish can be put right without raising the version.
  return !registered || registered->version < versionFile->version ||
         (registered->version == versionFile->version && registered->crc != versionFile->crc);
}

void ManifestFile::OnLoad() {
  target = std::make_shared<Manifest>();
  target->name = name;
  target->onReadAsset = &Versions::OnReadAsset;
  pathOrURL = AddressOf(name);
  versionName = Manifest::GetVersionFile(name);
  Fetch(versionName);
  status = LoadableStatus::CheckVersion;
}

void ManifestFile::OnUpdate() {
  if (status == LoadableStatus::CheckVersion) {
    if (AwaitFetch()) ReadVersion();
    return;
  }
  // Going on within the frame makes a start take the same number of frames with and without a temporary copy.
  if (status == LoadableStatus::Downloading && AwaitFetch()) status = LoadableStatus::Loading;
  if (status == LoadableStatus::Loading) {
    OnFetched();
    Finish();
  }
}

bool ManifestFile::AwaitFetch() {
  const bool side_file = status == LoadableStatus::CheckVersion;
  const std::optional<FetchState> fetch = PollFetch();
  if (!fetch) {
    Finish(side_file ? "request == null with CheckVersion" : "request == nul with Downloading");
    return false;
  }
  progress = side_file ? kSideFileShare * fetch->progress : kSideFileShare + fetch->progress;
  if (fetch->done && !fetch->error.empty()) Finish(fetch->error);
  return fetch->done && fetch->error.empty();
}

void ManifestFile::ReadVersion() {
  if (!Files::Exists(CopyOf(versionName))) {
    Finish("version not exist.");
    return;
  }
  versionFile = ReadVersionFile(CopyOf(versionName));
  if (!versionFile) {
    Finish(fmt::format("{} is no version file", versionName));
    return;
  }
  Logger::I("Read {0} with version {1} crc {2}", name, versionFile->version, versionFile->crc);
  if (Utility::HasCRC32(CopyOf(name), versionFile->crc)) {
    Logger::I("Skip to download {0}, because nothing to update.", name);
    status = LoadableStatus::Loading;
  } else {
    Fetch(name);
    status = LoadableStatus::Downloading;
  }
}

std::optional<ManifestVersionFile> ManifestFile::ReadVersionFile(const std::string& path) const {
  return ManifestVersionFile::Load(path);
}

BuiltinManifestFile::BuiltinManifestFile() = default;
BuiltinManifestFile::~BuiltinManifestFile() = default;

std::string BuiltinManifestFile::GetTemporaryPath(const std::string& filename) {
  return Versions::GetTemporaryPath(fmt::format("Builtin/{0}", filename));
}

std::string BuiltinManifestFile::AddressOf(const std::string& file) const { return Versions::GetPlayerDataURL(file); }

void BuiltinManifestFile::DownloadAsync(const std::string& url, const std::string& savePath) {
  Files::Remove(savePath);
  Logger::I("Download {0} and save to {1}", url, savePath);
  request = std::make_unique<Engine::WebRequest>(url, Engine::WebRequest::Options{.save_path = savePath});
}

std::string BuiltinManifestFile::CopyOf(const std::string& file) const {
  return inPlace ? Versions::GetPlayerDataPath(file) : GetTemporaryPath(file);
}

void BuiltinManifestFile::Fetch(const std::string& file) {
  try {
    const std::string copy = GetTemporaryPath(file);
    if (access(std::string(Files::Folder(copy)).c_str(), W_OK) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot write " + copy);
    }
    DownloadAsync(AddressOf(file), copy);
  } catch (const std::exception& failure) {
    // A data folder that is read-only may still hold a game that starts: the package's own file serves in place of
    // the copy. Where the package lies behind an address, there is nothing else to read.
    if (!Files::Exists(Versions::GetPlayerDataPath(file))) throw;
    Engine::Log::Warning("{0} is read where the package has it, since its temporary copy cannot be written: {1}", file,
                         failure.what());
    inPlace = true;
  }
}

std::optional<ManifestFile::FetchState> BuiltinManifestFile::PollFetch() {
  if (!request) return inPlace ? std::optional<FetchState>({.done = true, .progress = 1}) : std::nullopt;
  FetchState state{request->IsDone(), request->Progress(), request->GetError()};
  if (state.done) request.reset();
  return state;
}

const Manifest* BuiltinManifestFile::Shipped(const std::string& name) {
  const auto found = ShippedManifests().find(name);
  return found == ShippedManifests().end() ? nullptr : found->second.get();
}

void BuiltinManifestFile::Override() {
  if (!versionFile) return;
  std::shared_ptr<Manifest> chosen = ReadManifest(CopyOf(name));
  ShippedManifests()[name] = chosen;
  if (std::shared_ptr<Manifest> installed = ReadInstalled(*chosen)) chosen = std::move(installed);
  Adopt(target, std::move(chosen), name);
  Versions::Override(target);
}

std::shared_ptr<Manifest> BuiltinManifestFile::ReadInstalled(const Manifest& shipped) {
  const std::string downloaded = Versions::GetDownloadDataPath(name);
  const std::string side_path = Manifest::GetVersionFile(downloaded);
  // Without its side file a manifest was never installed, or its install was cut short: it does not count.
  if (!Occupied(side_path)) {
    installedMissing = true;
    return nullptr;
  }
  try {
    const std::optional<ManifestVersionFile> side = ManifestVersionFile::LoadStrict(side_path);
    if (!side) throw Engine::Error("{} is no version file", side_path);
    const bool newer = side->version > version() || (side->version == version() && side->crc != versionFile->crc);
    if (!newer) return nullptr;
    if (!Utility::HasCRC32(downloaded, side->crc)) {
      throw Engine::Error("{} is missing or does not have the checksum {} of its side file", downloaded, side->crc);
    }
    // An earlier client may have installed what this one refuses; the shipped copy is always there to go back to.
    std::shared_ptr<Manifest> installed = ReadManifest(downloaded);
    CheckManifest(*installed, name, &shipped);
    return installed;
  } catch (const std::exception& fault) {
    Logger::E("Unable to use the downloaded {0} with error: {1}", name, fault.what());
    RemoveInstalled(downloaded, side_path);
    installedDropped = true;
    return nullptr;
  }
}

void BuiltinManifestFile::RemoveInstalled(const std::string& manifest, const std::string& side_file) const {
  // The side file goes first: it is what makes the manifest count.
  for (const std::string& path : {side_file, manifest}) {
    std::error_code failure;
    std::filesystem::remove_all(path, failure);
    if (failure) Logger::E("Unable to remove the damaged {0}: {1}", path, failure.message());
  }
  Logger::I("Removed the downloaded {0}: the next update installs it again.", name);
}

std::string DownloadManifestFile::GetTemporaryPath(const std::string& filename) {
  return Versions::GetTemporaryPath(fmt::format("Download/{0}", filename));
}

void DownloadManifestFile::OnLoad() {
  if (!Files::StaysInside(name) || name.find_first_of("/\\") != std::string::npos ||
      name.find("..") != std::string::npos) {
    pathOrURL = name;
    throw Engine::Error("Unsafe manifest name '{}'", name);
  }
  ManifestFile::OnLoad();
}

std::string DownloadManifestFile::AddressOf(const std::string& file) const { return Versions::GetDownloadURL(file); }

void DownloadManifestFile::Fetch(const std::string& file) {
  Files::Remove(CopyOf(file));
  // A manifest has no size known beforehand, and so the download's own limit.
  download = Download::DownloadAsync(
      {.url = AddressOf(file), .savePath = CopyOf(file), .limit = file == versionName ? kSideFileLimit : 0});
  // A retry in the frame that reported the last try gets that try back from the queue's cache, and its copy was just
  // removed: it has to be fetched again.
  if (download->isDone()) download->Retry();
}

std::optional<ManifestFile::FetchState> DownloadManifestFile::PollFetch() {
  if (!download) return std::nullopt;
  FetchState state{download->isDone(), download->progress(), download->error};
  if (state.done) download.reset();
  return state;
}

void DownloadManifestFile::OnFetched() {
  if (const uint32_t crc = Utility::ComputeCRC32(CopyOf(name)); crc != versionFile->crc) {
    throw Engine::Error("download crc {0} mismatch {1}", crc, versionFile->crc);
  }
  if (!changed()) {
    target = Versions::GetManifest(ManifestName());
    return;
  }
  std::shared_ptr<Manifest> fetched = ReadManifest(CopyOf(name));
  CheckManifest(*fetched, ManifestName(), BuiltinManifestFile::Shipped(ManifestName()));
  Adopt(target, std::move(fetched), name);
}

std::optional<ManifestVersionFile> DownloadManifestFile::ReadVersionFile(const std::string& path) const {
  return ManifestVersionFile::LoadStrict(path);
}

void DownloadManifestFile::Override() {
  if (!error.empty() || !changed()) return;
  target->name = ManifestName();
  // The side file goes last: until it is in place the next start ignores the copy, and repeats the update.
  Install(name, target->name);
  Install(versionName, Manifest::GetVersionFile(target->name));
  Versions::Override(target);
}

void DownloadManifestFile::Install(const std::string& file, const std::string& installed_name) const {
  const std::string from = CopyOf(file);
  const std::string to = Versions::GetDownloadDataPath(installed_name);
  if (const std::optional<std::string> content = Files::Read(from)) {
    Logger::I("Copy {0} to {1}.", from, to);
    // A folder in its place would refuse the copy at every start.
    if (Occupied(to) && !Files::Exists(to)) std::filesystem::remove_all(to);
    Files::Write(to, *content);
  }
}

}  // namespace Ostrel
