/*
 * Reads and writes the text manifest that maps asset paths to records and bundles. The text is a
 * row of sections, a key line followed by data lines, and `Load` feeds these to `ReadLine` one at
 * a time. Order matters: paths refer to directories and assets refer to paths, so the sections
 * referred to must come first. Name lookups go through index maps that hold positions in the
 * record vectors, and the pointers they return last until those vectors change. `Save` folds the
 * paths, writes the text and adds a version file and a copy named by checksum.
 */
#include "content/manifest/manifest.h"

#include <algorithm>
#include <unordered_set>

#include "content/download/crc32.h"
#include "content/manifest/manifest_version_file.h"
#include "content/manifest/pack_file.h"
#include "content/manifest/string_extensions.h"
#include "content/runtime/logger.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace Ostrel {
namespace {

namespace Files = Engine::Files;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Takes the next line off `text`. A carriage return and line feed pair gives an extra empty line, which is skipped.
std::string_view TakeLine(std::string_view& text) {
  // "a\r\nb" comes off as "a", an empty line and "b". The `min` below covers a last line without
  // an ending, where size + 1 would reach past the text.
  const auto end = std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; });
  const std::string_view line(text.begin(), end);
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  return line;
}

bool ParseBoolean(std::string_view line) {
  const std::string word = Engine::ToLowerAscii(Engine::Trim(line));
  // Upper and lower case and outer blanks do not matter. Another word throws, and `Load` adds the
  // file, section and line to the message.
  if (word != "true" && word != "false") throw Engine::Error("expected True or False");
  return word == "true";
}

template <class Record>
Record ParseRecord(std::string_view line) {
  Record record;
  record.Deserialize(line);
  return record;
}

template <class Record>
const Record* Find(const std::unordered_map<std::string, size_t>& index, const std::vector<Record>& records,
                   const std::string& key) {
  const auto found = index.find(key);
  return found != index.end() && found->second < records.size() ? &records[found->second] : nullptr;
}

template <class Record>
std::vector<std::string> Serialized(const std::vector<Record>& records) {
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const Record& record : records) lines.push_back(record.Serialize());
  return lines;
}

std::string Section(std::string_view key, const std::vector<std::string>& lines) {
  // A key K with the lines a and b becomes "K\na\nb\n". The line feed that `Save` puts between
  // sections then shows as an empty line, which `Load` skips.
  std::string text = std::string(key) + "\n";
  for (const std::string& line : lines) text.append(line).append("\n");
  return text;
}

}  // namespace

void Manifest::Load(const std::string& path) {
  Engine::Log::Info("Manifest.Load->{0}", path);
  Clear();
  // A file that cannot be read counts as empty text: the manifest ends up without records and no
  // error is thrown here.
  const std::string content = Files::Read(path).value_or("");
  // Taken over the raw bytes, byte order mark included, as `SaveVersion` does, so the two values
  // can be compared.
  crc = CRC32::Of(content);
  std::string_view text = content;
  // Left in place, the mark would be part of the first line, and a section key there would not be
  // recognized.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::string_view section;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    if (line.empty() || line.starts_with("//") || line.starts_with('#')) continue;
    // A bracketed line that is no known key is not a header; it is read as data of the section it
    // stands in.
    if (line.starts_with('[') && std::ranges::count(all_keys, line) > 0) {
      section = line;
      continue;
    }
    try {
      ReadLine(section, line);
    } catch (const Engine::Error& failure) {
      throw Engine::Error("{}: {} '{:.80}': {}", path, section, line, failure.what());
    }
  }
}

void Manifest::Clear() {
  directories.clear();
  allAssetPaths.clear();
  assets.clear();
  bundles.clear();
  groups.clear();
  pathWithAssets.clear();
  nameWithBundles.clear();
  nameWithGroups.clear();
}

void Manifest::ReadLine(std::string_view section, std::string_view line) {
  if (section == key_paths) {
    ReadPath(line);
  } else if (section == key_assets) {
    // Done once, at the first asset, when the paths have been read and their number is known.
    if (assets.empty()) pathWithAssets.reserve(allAssetPaths.size());
    const auto asset = ParseRecord<AssetInfo>(line);
    // The record holds no path of its own; its id is the position of the path in `allAssetPaths`.
    EnterAsset(asset, Engine::At(allAssetPaths, asset.id));
  } else if (section == key_bundles) {
    bundles.push_back(ParseRecord<BundleInfo>(line));
    // Bundle ids are positions in `bundles`, so a repeated name keeps both records, and the name
    // leads to the later one. A repeated group is an error instead.
    nameWithBundles[bundles.back().name] = bundles.size() - 1;
  } else if (section == key_directories) {
    const auto pieces = StringExtensions::NonEmptyPieces(line, ",");
    // A line such as "1,Assets/UI" gives "Assets/UI". The number in front is not used: a
    // directory's index is its place in the list, so the lines must stand in order from 0.
    directories.emplace_back(Engine::At(pieces, 1));
  } else if (section == key_groups) {
    groups.push_back(ParseRecord<GroupInfo>(line));
    if (!nameWithGroups.emplace(groups.back().name, groups.size() - 1).second) {
      throw Engine::Error("the group is listed twice");
    }
  } else if (section == key_version) {
    version = StringExtensions::IntValue(line);
  } else if (section == key_app_version) {
    appVersion = line;
  } else if (section == key_use_binary) {
    useBinary = ParseBoolean(line);
  }
}

void Manifest::ReadPath(std::string_view line) {
  const auto fields = SplitFields(line, 3);
  const int32_t directory = StringExtensions::IntValue(fields[1]);
  // With "Assets/UI" as directory 1, the line "4,1,icon.png" gives "Assets/UI/icon.png". An index
  // of -1, or one beyond the list, leaves the bare name.
  const bool in_directory = directory >= 0 && directory < std::ssize(directories);
  allAssetPaths.push_back(in_directory ? fmt::format("{}/{}", directories[directory], fields[2])
                                       : std::string(fields[2]));
}

AssetInfo& Manifest::EnterAsset(const AssetInfo& asset, const std::string& path) {
  // The size before the push is the position that the new record gets.
  pathWithAssets[path] = assets.size();
  assets.push_back(asset);
  onReadAsset(path);
  // The reference holds until the next asset is added, which may move the vector's contents.
  return assets.back();
}

AssetInfo& Manifest::AddAsset(const std::string& path) {
  AssetInfo asset;
  // The id has to be the position of the path that is appended next, which requires as many paths
  // as assets at this point.
  asset.id = static_cast<int32_t>(assets.size());
  return EnterAsset(asset, allAssetPaths.emplace_back(path));
}

std::string Manifest::Save(const std::string& path) {
  if (useBinary) Pack(path.find('/') == std::string::npos ? "." : std::string(Files::Folder(path)));
  // Must run before the sections are built: it returns the directory lines and also turns
  // `allAssetPaths` into the lines of the path section. Afterwards the manifest in memory holds
  // these lines in place of paths, so load it again before adding assets or saving once more.
  const std::vector<std::string> directory_lines = FoldPaths();
  const std::vector<std::string> sections{
      Section(key_version, {Engine::ToText(version)}), Section(key_app_version, {appVersion}),
      Section(key_directories, directory_lines), Section(key_paths, allAssetPaths),
      Section(key_assets, Serialized(assets)), Section(key_bundles, Serialized(bundles)),
      // No empty line follows the groups; the checksums of existing manifests depend on that.
      Section(key_groups, Serialized(groups)) + Section(key_use_binary, {Engine::ToText(useBinary)})};
  Files::Write(path, StringExtensions::Join("\n", sections) + "\n");
  return SaveVersion(path);
}

// Splits directories off the paths so that each is stored once. "A/x", "A/y", "B/z" and "w" give
// the directory lines "0,A" and "1,B", and the paths become "0,0,x", "1,0,y", "2,1,z" and
// "3,-1,w".
std::vector<std::string> Manifest::FoldPaths() {
  std::vector<std::string> lines;
  Index seen;
  for (size_t i = 0; i < allAssetPaths.size(); ++i) {
    const std::string path = Engine::ReplaceAll(allAssetPaths[i], "\\", "/");
    int64_t directory_index = -1;
    if (const std::string_view directory = Files::Folder(path); !directory.empty()) {
      // A new directory gets the number of those seen before it; for a known one `emplace` changes
      // nothing and returns the entry with its old number.
      const auto [entry, is_new] = seen.emplace(directory, seen.size());
      if (is_new) lines.push_back(fmt::format("{0},{1}", entry->second, directory));
      directory_index = static_cast<int64_t>(entry->second);
    }
    allAssetPaths[i] = fmt::format("{0},{1},{2}", i, directory_index, Files::Name(path));
  }
  directories.clear();
  return lines;
}

std::string Manifest::SaveVersion(const std::string& path) const {
  // Reads the file back, so that size and checksum describe the bytes that were stored.
  const std::string content = Engine::Require(Files::Read(path), path);
  const uint32_t crc = CRC32::Of(content);
  const std::string side_path = GetVersionFile(path);
  // An equal checksum is only logged; the files below are written in either case.
  if (Files::Exists(side_path) && ManifestVersionFile::Load(side_path).crc == crc) Logger::I("Version not changed.");

  const std::string side = fmt::format("{0},{1},{2}", version, content.size(), crc);
  // For the path "out/m", version 3, 1200 bytes and checksum 77, the side text is "3,1200,77", the
  // copy is "out/m_77" and the returned name is "m_77". The copy gets a version file of its own.
  const std::string server_path = fmt::format("{0}_{1}", path, crc);
  Files::Write(side_path, side);
  Files::Write(GetVersionFile(server_path), side);
  Files::Write(server_path, content);
  return std::string(Files::Name(server_path));
}

void Manifest::Pack(const std::string& dir) const { WritePackFile(dir + "/" + GetBinary(), dir, bundles); }

const AssetInfo* Manifest::GetAsset(const std::string& path) const { return Find(pathWithAssets, assets, path); }

const BundleInfo* Manifest::GetBundle(const std::string& bundleName) const {
  return Find(nameWithBundles, bundles, bundleName);
}

const BundleInfo* Manifest::GetBundle(int32_t bundleId) const {
  // The id is a position in `bundles`; a negative one or one past the end gives null.
  return bundleId >= 0 && bundleId < std::ssize(bundles) ? &bundles[bundleId] : nullptr;
}

std::vector<const BundleInfo*> Manifest::GetDependencies(const BundleInfo& info) const {
  std::vector<const BundleInfo*> dependencies;
  dependencies.reserve(info.deps.size());
  // An unknown id stays in the result as null, so the list matches `info.deps` in length and
  // order. Callers have to check for it, as `Dependencies::OnLoad` does.
  for (const int32_t dependency : info.deps) dependencies.push_back(GetBundle(dependency));
  return dependencies;
}

std::vector<const BundleInfo*> Manifest::GetBundlesWithGroups(const std::vector<std::string>& groupNames) const {
  std::vector<const BundleInfo*> found;
  // No names at all means every bundle, whereas a name that no group has is skipped below.
  if (groupNames.empty()) {
    for (const BundleInfo& bundle : bundles) found.push_back(&bundle);
    return found;
  }
  // Holding null from the start, the set rejects unknown ids by the same test as duplicates. With
  // three bundles and the groups {0, 1} and {1, 9}, the result is bundles 0 and 1, in the order of
  // first mention.
  std::unordered_set<const BundleInfo*> seen{nullptr};
  for (const std::string& group_name : groupNames) {
    const GroupInfo* group = Find(nameWithGroups, groups, group_name);
    if (!group) continue;
    for (const int32_t member : group->bundles) {
      if (const BundleInfo* bundle = GetBundle(member); seen.insert(bundle).second) found.push_back(bundle);
    }
  }
  return found;
}

}  // namespace Ostrel
