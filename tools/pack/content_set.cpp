/*
 * Turns a content tree into archives: files are grouped by folder, the folders that the scope asks
 * for are joined by those they refer to, and each becomes a bundle with its checksum, assets and
 * dependencies in the manifest. The built-in scenes go another way, into a single archive of their
 * own. A bundle's id doubles as its index in both `manifest.bundles` and `bundle_bytes`, so the
 * two must grow together and keep their order.
 */
#include "pack/content_set.h"

#include <algorithm>

#include "content/download/crc32.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/bundles/archive.h"

namespace Pack {
namespace {

namespace Files = Engine::Files;
using Paths = std::set<std::string>;

constexpr std::string_view kBootFolder = "Assets/AppRes/";
constexpr std::string_view kBareNameFolder = "ByName";

std::string FolderOf(const std::string& path) { return std::string(Files::Folder(path)); }

std::string BuildArchive(const ContentTree& tree, const Paths& paths) {
  std::map<std::string, std::string> entries;
  for (const std::string& path : paths) entries.emplace(path, tree.assets.at(path));
  return Engine::Archive::Build(entries);
}

/// The checksum is part of the name, so changed content never passes for a file that a player has already.
std::string BundleName(const std::string& folder, uint32_t crc) {
  std::string name = Engine::ToLowerAscii(folder);
  std::ranges::replace_if(
      name, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
  // Folder "Assets/UI" with checksum 0x1a2b gives "assets_ui_00001a2b.bundle".
  return fmt::format("{}_{:08x}.bundle", name, crc);
}

/// Which folders need which, from which files name which.
References FolderReferences(const References& references) {
  References folders;
  for (const auto& [path, targets] : references) {
    // A file that names its neighbour makes the folder refer to itself; `Build` leaves that out of
    // the dependencies.
    for (const std::string& target : targets) folders[FolderOf(path)].insert(FolderOf(target));
  }
  return folders;
}

void ListAsset(Ostrel::Manifest& manifest, Ostrel::BundleInfo& bundle, const std::string& path) {
  if (manifest.GetAsset(path)) throw Engine::Error("two files in \"{}\" folders are called {}", kBareNameFolder, path);
  Ostrel::AssetInfo& asset = manifest.AddAsset(path);
  asset.bundle = bundle.id;
  bundle.assets.push_back(asset.id);
}

void AddBundle(ContentSet& set, const ContentTree& tree, const std::string& folder, const Paths& paths) {
  // The reference holds only until the next `emplace_back`, so the checksum and size are taken
  // from it within this call.
  const std::string& bytes = set.bundle_bytes.emplace_back(BuildArchive(tree, paths));
  Ostrel::BundleInfo bundle;
  bundle.id = static_cast<int32_t>(set.manifest.bundles.size());
  bundle.crc = Ostrel::CRC32::Of(bytes);
  bundle.size = bytes.size();
  bundle.name = BundleName(folder, bundle.crc);
  for (const std::string& path : paths) {
    ListAsset(set.manifest, bundle, path);
    // These files are listed twice: "Assets/UI/ByName/Hero.prefab" is also "Hero". A second
    // "Hero", from another such folder or with another extension, makes `ListAsset` throw.
    if (Files::Name(folder) == kBareNameFolder) ListAsset(set.manifest, bundle, std::string(Files::Stem(path)));
  }
  set.manifest.bundles.push_back(std::move(bundle));
}

}  // namespace

ContentSet ContentSet::Build(const ContentTree& tree, Scope scope) {
  // Without a list of problems this throws on malformed JSON or a missing target, so no set is
  // built from such a tree.
  const References references = FindReferences(tree);
  const References folder_references = FolderReferences(references);

  Paths builtin;
  Paths wanted;
  std::map<std::string, Paths> folders;
  for (const auto& [path, content] : tree.assets) {
    if (path.starts_with(kBuiltinFolder)) {
      builtin.insert(path);
      continue;
    }
    folders[FolderOf(path)].insert(path);
    if (scope == Scope::Everything || path.starts_with(kBootFolder)) wanted.insert(FolderOf(path));
  }
  wanted = Reachable(folder_references, std::move(wanted));

  ContentSet set;
  set.manifest.name = kManifestName;
  // Followed file by file, not folder by folder. A file outside the scenes folder that a scene
  // names goes in here, and may be in a bundle as well.
  if (!builtin.empty()) set.builtin_bytes = BuildArchive(tree, Reachable(references, builtin));

  std::map<std::string, int32_t> ids;
  for (const auto& [folder, paths] : folders) {
    if (!wanted.contains(folder)) continue;
    AddBundle(set, tree, folder, paths);
    ids[folder] = set.manifest.bundles.back().id;
  }
  // A second pass, because a folder may need one that sorts after it and had no id yet. The list
  // is the whole chain: if A needs B and B needs C, A lists both. Built-in folders have no id and
  // drop out.
  for (const auto& [folder, id] : ids) {
    for (const std::string& needed : Reachable(folder_references, {folder})) {
      if (needed != folder && ids.contains(needed)) set.manifest.bundles[id].deps.push_back(ids.at(needed));
    }
  }
  return set;
}

std::string ContentSet::Write(const std::string& folder, int32_t version, const std::string& app_version) const {
  for (const Ostrel::BundleInfo& bundle : manifest.bundles) {
    const std::string path = folder + "/" + bundle.name;
    // A missing file and one with other bytes both compare unequal and are written; an equal one
    // is left untouched.
    if (Files::Read(path) != bundle_bytes[bundle.id]) Files::Write(path, bundle_bytes[bundle.id]);
  }
  Ostrel::Manifest saved = manifest;  // saving spoils it
  saved.version = version;
  saved.appVersion = app_version;
  return saved.Save(folder + "/" + saved.name);
}

}  // namespace Pack
