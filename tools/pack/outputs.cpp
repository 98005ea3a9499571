/*
 * Builds a ContentSet from the content tree and writes it out either as an application folder or
 * as a content server's folder. WriteApplication makes the folder match this run, clearing out
 * earlier bundles, settings and videos. WriteServer instead adds to what is there: it compares the
 * new bundles with the manifest already in the folder to choose a version, then updates one
 * channel of version.json. Both turn the version into a single manifest number through
 * ManifestVersion.
 */
#include "pack/outputs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/boot/content_version.h"
#include "content/runtime/utility.h"
#include "engine/assets/json.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/bundles/builtin_content.h"
#include "pack/checks.h"

namespace Pack {
namespace {

namespace Files = Engine::Files;
using App::ContentVersion;
using nlohmann::json;

constexpr const char* kAppConfig = "Settings/AppConfig.json";
constexpr const char* kAppVersion = "Settings/AppVersion.json";
constexpr const char* kPlayerSettings = "Settings/PlayerSettings.json";
constexpr int kIndent = 2;

json ParseObject(const std::string& path, const std::string& text) {
  try {
    // Comments in the text are accepted. Asking for an object makes valid JSON of another type,
    // such as an array, fail here too, with the path in the error.
    return json::parse(text, nullptr, true, /*ignore_comments=*/true).get<json::object_t>();
  } catch (const json::exception& failure) {
    throw Engine::Error("{}: {}", path, Engine::JsonMessage(failure));
  }
}

// A settings file that the content lacks counts as an empty object, so callers can rely on their
// defaults.
json ReadSettings(const ContentTree& tree, const std::string& path) {
  const auto found = tree.settings.find(path);
  return found == tree.settings.end() ? json::object() : ParseObject(path, found->second);
}

void WriteJson(const std::string& path, const json& value) { Files::Write(path, value.dump(kIndent) + "\n"); }

ContentVersion PackagedVersion(const ContentTree& tree) {
  const json settings = ReadSettings(tree, kAppVersion);
  // Parts that the settings leave out count as 0.
  return {settings.value("a", 0), settings.value("b", 0), settings.value("c", 0), settings.value("d", 0),
          settings.value("e", 0)};
}

/// A player takes a manifest only if its version is higher, so that number rises with the second to fifth parts.
int32_t ManifestVersion(const ContentVersion& version) {
  // Each limit is the base of its digit, so a later version always gives a higher number:
  // 1.2.3.4.5 goes 2, 203, 20304, 20304005. The highest result is 1,999,999,999, which fits
  // int32_t; a larger limit could overflow it. The first part is not counted, so 1.2.3.4.5 and
  // 2.2.3.4.5 give the same number.
  const std::pair<int32_t, int32_t> parts[] = {{version.b, 200}, {version.c, 100}, {version.d, 100}, {version.e, 1000}};
  int32_t number = 0;
  for (const auto& [part, limit] : parts) {
    if (part < 0 || part >= limit) throw Engine::Error("version {}: {} must be below {}", version.Text(), part, limit);
    number = number * limit + part;
  }
  return number;
}

// The names stand for the content when ChooseVersion compares two manifests, and the order counts
// as well.
std::vector<std::string> BundleNames(const Ostrel::Manifest& manifest) {
  std::vector<std::string> names;
  for (const Ostrel::BundleInfo& bundle : manifest.bundles) names.push_back(bundle.name);
  return names;
}

void WriteSettings(const ContentTree& tree, const ApplicationOptions& options,
                   const std::vector<std::string>& shipped) {
  std::map<std::string, json> settings;
  for (const auto& [path, text] : tree.settings) settings[path] = ParseObject(path, text);
  // Replaces the whole of any PlayerSettings that the content brought, since its lists must name
  // what this run ships.
  settings[kPlayerSettings] = {
      {"type", "Ostrel.PlayerSettings"}, {"manifests", json::array({kManifestName})}, {"assets", shipped}};
  if (!options.version_url.empty()) {
    // Only these keys are set and the file's others stay. If the content has no such file, the
    // entry starts as null and update makes it an object.
    settings[kAppConfig].update({{"type", "AppConfig"}, {"development", false}});
    settings[kAppVersion].update({{"type", "AppVersion"}, {"versionCDN", options.version_url}});
  }
  // Every text has been parsed by now, so a malformed settings file throws before the old folder
  // is removed.
  Files::RemoveFolder(options.folder + "/Settings");
  for (const auto& [path, value] : settings) WriteJson(options.folder + "/" + path, value);
}

/// Throws unless players of the version that is being served would take the new one.
ContentVersion ChooseVersion(const ContentTree& tree, const ContentSet& set, const ServerOptions& options) {
  // This must read the folder's manifest before WriteServer writes the new one over it.
  Ostrel::Manifest served;
  served.Load(options.folder + "/" + set.manifest.name);
  const bool changed = BundleNames(served) != BundleNames(set.manifest);
  if (!options.version.empty()) {
    const ContentVersion version = ContentVersion::Parse(options.version);
    // A version given by hand must be higher only when there are served bundles and they differ;
    // the same content may be written again under any version.
    if (changed && !served.bundles.empty() && ManifestVersion(version) <= served.version) {
      throw Engine::Error("the content changed, so its version must be later than {}", served.appVersion);
    }
    return version;
  }
  ContentVersion version = PackagedVersion(tree);
  // Carries on from the served version if it is ahead of the packaged one. With 1.0.0.0.0 packaged
  // and 1.0.0.0.3 served, changed content becomes 1.0.0.0.4 and unchanged content stays at
  // 1.0.0.0.3. Otherwise the packaged version is raised by one, to 1.0.0.0.1 for a new folder. A
  // last part of 999 cannot be raised: ManifestVersion refuses 1000.
  const bool continues = served.version > ManifestVersion(version);
  if (continues) version = ContentVersion::Parse(served.appVersion);
  if (changed || !continues) ++version.e;
  return version;
}

}  // namespace

void WriteApplication(const ContentTree& tree, const ApplicationOptions& options) {
  const ContentSet set = ContentSet::Build(tree, options.scope);
  const ContentVersion version = PackagedVersion(tree);
  const std::string bundles = fmt::format("{}/Content/{}", options.folder, Ostrel::Utility::buildPath);
  set.Write(bundles, ManifestVersion(version), version.Text());

  // This list has two uses: files in the bundle folder that it does not name are deleted, and
  // PlayerSettings lists it as the shipped assets. The manifest and its version file must
  // therefore be in it.
  std::vector<std::string> shipped = BundleNames(set.manifest);
  shipped.push_back(set.manifest.name);
  shipped.push_back(Ostrel::Manifest::GetVersionFile(set.manifest.name));
  for (const std::string& name : Files::List(bundles)) {
    if (std::ranges::count(shipped, name) == 0) Files::Remove(bundles + "/" + name);
  }

  const std::string builtin = fmt::format("{}/{}", options.folder, Engine::BuiltinContent::kFileName);
  // Removed first, because this run may have no builtin content and the old file would then stay.
  Files::Remove(builtin);
  if (!set.builtin_bytes.empty()) Files::Write(builtin, set.builtin_bytes);
  WriteSettings(tree, options, shipped);

  Files::RemoveFolder(options.folder + "/Content/Video");
  for (const auto& [path, bytes] : tree.videos) Files::Write(options.folder + "/Content/" + path, bytes);
}

std::string WriteServer(const ContentTree& tree, const ServerOptions& options) {
  const ContentSet set = ContentSet::Build(tree, Scope::Everything);
  const ContentVersion version = ChooseVersion(tree, set, options);
  const std::string path = options.folder + "/version.json";
  // Without a version.json the document starts empty; one that is there but malformed throws
  // before anything is written.
  json document = ParseObject(path, Files::Read(path).value_or("{}"));

  // A reference into the document, so the edits below land in it and other channels keep their
  // entries.
  json& channel = document[ReadSettings(tree, kAppVersion).value("channel", "googlePlay")];
  // Writes the bundles and the manifest. It comes before WriteJson so that version.json does not
  // name files that are not there yet.
  channel["manifests"] = json::array({set.Write(options.folder, ManifestVersion(version), version.Text())});
  channel["Version"] = version.Text();
  channel["CDNAddr"] = options.url.ends_with('/') ? options.url : options.url + "/";
  // emplace does nothing when the key exists, so a value set by hand survives later runs.
  channel.emplace("test", 0);
  // An option that was not given leaves the earlier value alone; an empty one is written only if
  // the channel has none.
  if (!options.login_servers.empty() || !channel.contains("LoginServers")) {
    channel["LoginServers"] = options.login_servers;
  }
  if (!options.store_url.empty() || !channel.contains("StoreAddr")) channel["StoreAddr"] = options.store_url;
  WriteJson(path, document);
  return version.Text();
}

}  // namespace Pack
