/*
 * Drives the start of the content system as one coroutine: it installs the alias rule, waits for
 * the built-in manifests, then optionally updates them, and calls onFinished at the end. A failed
 * operation is logged but does not stop the sequence.
 */
#include "content/versions/startup.h"

#include <algorithm>

#include "content/runtime/logger.h"
#include "content/versions/initialize_versions.h"
#include "content/versions/update_versions.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "engine/reflect/type.h"

namespace Ostrel {

// A key matches anywhere in the path, case included, and without keys no path gets an alias. For
// "UI/Login.prefab" and the key "UI/", LoadByName gives "Login.prefab", LoadByNameWithoutExtension
// "Login", and other modes an empty string.
std::string AliasOf(const std::string& assetPath, const std::vector<std::string>& keys, LoadMode mode) {
  if (std::ranges::none_of(keys, [&](const std::string& key) { return assetPath.find(key) != std::string::npos; })) {
    return {};
  }
  if (mode == LoadMode::LoadByName) return std::string(Engine::Files::Name(assetPath));
  return std::string(mode == LoadMode::LoadByNameWithoutExtension ? Engine::Files::Stem(assetPath) : "");
}

bool LogIfFailed(const Operation& operation) {
  if (operation.status != OperationStatus::Failed) return false;
  Logger::E("Failed to initialize Runtime with error: {0}", operation.error);
  return true;
}

void LogInitialization(const Operation& initialization) {
  if (!LogIfFailed(initialization)) Logger::I("Success to initialize Runtime with:");
  Logger::I("API Version: {0}", Versions::APIVersion);
  Logger::I("Manifests Version: {0}", Versions::ManifestsVersion());
  Logger::I("PlayerDataPath: {0}", Versions::PlayerDataPath);
  Logger::I("DownloadDataPath: {0}", Versions::DownloadDataPath);
  Logger::I("DownloadURL: {0}", Versions::DownloadURL);
}

void Startup::Describe(Engine::Type<Startup>& type) {
  type.Field("downloadURL", &Startup::downloadURL)
      .Field("autoUpdate", &Startup::autoUpdate)
      .Field("loggable", &Startup::loggable)
      .Field("keys", &Startup::keys)
      .Field("loadMode", &Startup::loadMode);
}

// Copied at each Update, so a change of the field while running takes effect.
void Startup::Update() { Logger::Loggable = loggable; }

Engine::Routine Startup::Run() {
  // Set before initialization, since registering a manifest already reports its asset paths. The
  // keys and mode are captured by value, so the hook does not depend on this object.
  Versions::customLoadPath = [keys = keys, mode = loadMode](const std::string& path) {
    return AliasOf(path, keys, mode);
  };
  Engine::DontDestroyOnLoad(this);
  const auto initialization = Versions::InitializeAsync();
  co_await Engine::WaitUntil([&] { return initialization->isDone(); });
  Versions::DownloadURL = downloadURL;
  LogInitialization(*initialization);

  if (autoUpdate && !Versions::OfflineMode) {
    const auto update = Versions::UpdateAsync(initialization->manifests);
    co_await Engine::WaitUntil([&] { return update->isDone(); });
    // Commit comes before the log line so that the version printed is the one after it; it is
    // called after a failed update as well.
    update->Commit();
    if (!LogIfFailed(*update)) Logger::I("Success to update versions with version: {0}", Versions::ManifestsVersion());
  }
  onFinished();
}

}  // namespace Ostrel
