// The loadables that bring a manifest into memory: from the application's package, or from the content server.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "content/loadables/loadable.h"
#include "content/manifest/manifest.h"
#include "content/manifest/manifest_version_file.h"

namespace Engine {
class WebRequest;
}

namespace Ostrel {

class Download;

/// Fetches the side file and then, unless the temporary copy already has its checksum, the manifest.
class ManifestFile : public Loadable {
 public:
  static std::shared_ptr<ManifestFile> Create(const std::string& name, bool builtin);
  static std::shared_ptr<ManifestFile> LoadAsync(const std::string& name, bool builtin);
  /// The unload pass.
  static void UpdateFiles();

  /// After a successful load: decides which copy counts, and registers it.
  virtual void Override() {}

  int32_t version() const { return versionFile ? versionFile->version : 0; }
  /// Whether it is newer than the registered manifest of its name.
  bool changed() const;

  std::string name;  // from the server it is "name_crc"
  std::shared_ptr<Manifest> target;
  std::optional<ManifestVersionFile> versionFile;
  /// Set by `Override` when it found the installed copy damaged and removed it.
  bool installedDropped = false;
  /// Set by `Override` when there is no installed copy at all: no side file, or none that is left of it.
  bool installedMissing = false;

 protected:
  struct FetchState {
    bool done = false;
    float progress = 0;
    std::string error;
  };

  /// `name` without the checksum.
  std::string ManifestName() const;

  void OnLoad() override;
  void OnUpdate() override;
  void OnUnused() override;

  virtual std::string AddressOf(const std::string& file) const = 0;
  virtual std::string CopyOf(const std::string& file) const = 0;
  /// Replaces the temporary copy of `file`.
  virtual void Fetch(const std::string& file) = 0;
  /// None when no fetch is running. A fetch is forgotten once it has been seen done.
  virtual std::optional<FetchState> PollFetch() = 0;
  /// The manifest's temporary copy is in place. What it throws fails the load.
  virtual void OnFetched() {}
  /// None for a side file that cannot be used.
  virtual std::optional<ManifestVersionFile> ReadVersionFile(const std::string& path) const;

  std::string versionName;

 private:
  static std::deque<std::shared_ptr<ManifestFile>> Unused;

  /// Whether the fetch has just succeeded; a failed one ends the load.
  bool AwaitFetch();
  void ReadVersion();
};

class BuiltinManifestFile : public ManifestFile {
 public:
  static std::string GetTemporaryPath(const std::string& filename);

  BuiltinManifestFile();
  ~BuiltinManifestFile() override;

  /// The manifest of that name that came with the application, once it has been registered; null before.
  static const Manifest* Shipped(const std::string& name);

  /// Prefers a downloaded copy that is intact, passes `CheckManifest`, and is either newer or of the same version with
  /// another checksum. An installed copy or side file that cannot be read or fails a check is reported and removed,
  /// and `installedDropped` is set: the content that counted on it is no longer there.
  void Override() override;
  void DownloadAsync(const std::string& url, const std::string& savePath);

 private:
  std::string AddressOf(const std::string& file) const override;
  std::string CopyOf(const std::string& file) const override;
  /// Reads the package's own file in place of the copy when the copy cannot be written.
  void Fetch(const std::string& file) override;
  std::optional<FetchState> PollFetch() override;

  /// The installed copy when it counts; null when there is none, or it is older, or it was damaged and is gone now.
  std::shared_ptr<Manifest> ReadInstalled(const Manifest& shipped);
  void RemoveInstalled(const std::string& manifest, const std::string& side_file) const;

  std::unique_ptr<Engine::WebRequest> request;
  bool inPlace = false;  // the temporary folder cannot be written
};

class DownloadManifestFile : public ManifestFile {
 public:
  static std::string GetTemporaryPath(const std::string& filename);

  /// Installs a changed manifest in the download folder and registers it.
  void Override() override;

 private:
  void OnLoad() override;
  /// A side file from the server decides what is installed, so one that is not exactly three numbers fails the load.
  std::optional<ManifestVersionFile> ReadVersionFile(const std::string& path) const override;
  std::string AddressOf(const std::string& file) const override;
  std::string CopyOf(const std::string& file) const override { return GetTemporaryPath(file); }
  void Fetch(const std::string& file) override;
  std::optional<FetchState> PollFetch() override;
  void OnFetched() override;
  void Install(const std::string& file, const std::string& installed_name) const;

  std::shared_ptr<Download> download;
};

}  // namespace Ostrel
