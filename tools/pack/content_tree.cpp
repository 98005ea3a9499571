/*
 * Reads content folders into maps keyed by relative path, then works out which assets name which.
 * `AddFolder` filters the files and hands them to `AddFile`, which renames scripts and sorts files
 * by their top folder. `FindReferences` runs a new finder over each asset, and `Reachable` follows
 * the resulting map. A reference is judged against the assets present at that moment, so all
 * folders must be added before references are looked for.
 */
#include "pack/content_tree.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/animation/gltf_document.h"
#include "engine/assets/json.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "pack/checks.h"

namespace Pack {
namespace {

namespace Files = Engine::Files;
using nlohmann::json;

constexpr std::string_view kAssetRoot = "Assets/";
constexpr std::string_view kScriptExtension = ".lua";
constexpr std::string_view kScriptAssetExtension = ".bytes";

/// None for a file that is no JSON asset and holds none.
std::optional<std::string_view> DocumentOf(const std::string& path, std::string_view content) {
  const std::string extension = Engine::ToLowerAscii(Files::Extension(path));
  if (extension == ".glb") return Engine::GltfDocument(content);
  if (extension == ".prefab" || extension == ".scene") return content;
  // Plain data may happen to start with a brace, and nothing loads along with it.
  const bool plain = extension == ".bytes" || extension == ".txt" || extension == ".bin";
  return !plain && Engine::Trim(content).starts_with('{') ? std::optional(content) : std::nullopt;
}

// Serves a single file: `Find` moves the result out at its end, so a finder is not for reuse. It
// holds references to the tree, the path and the problems, which must outlive it.
class ReferenceFinder {
 public:
  ReferenceFinder(const ContentTree& tree, const std::string& path, Problems& problems)
      : m_tree(tree), m_path(path), m_problems(problems) {}

  std::set<std::string> Find(const std::string& content) {
    if (const std::optional<std::string_view> document = DocumentOf(m_path, content)) {
      try {
        // The whole text is parsed before the visit begins, so malformed JSON yields one error and
        // no references.
        Visit(json::parse(*document));
      } catch (const json::parse_error& failure) {
        m_problems.Error(m_path, LineAt(*document, failure.byte), Engine::JsonMessage(failure));
      } catch (const json::exception& failure) {
        m_problems.Error(m_path, "", Engine::JsonMessage(failure));
      }
    } else if (m_path.ends_with(".shader")) {
      for (size_t open = content.find('"'); open != std::string::npos; open = content.find('"', open + 1)) {
        const size_t close = content.find('"', open + 1);
        if (close == std::string::npos) break;
        Consider(std::string_view(content).substr(open + 1, close - open - 1), LineAt(content, open + 1));
        // Goes on from the closing quote; otherwise the text between two strings would be taken
        // for a string.
        open = close;
      }
    }
    return std::move(m_found);
  }

 private:
  // Looks at string values only, not at object keys. `m_trail` holds the way down to the current
  // value, so each push needs its pop for errors to name the right field.
  void Visit(const json& value) {
    if (value.is_string()) Consider(value.get_ref<const std::string&>(), Engine::FieldPath(m_trail));
    if (!value.is_structured()) return;
    for (const auto& item : value.items()) {
      // A number can hold no path, and skipping it here spares building a trail entry for each
      // element of a long numeric array.
      if (item.value().is_number()) continue;
      m_trail.push_back(value.is_array() ? fmt::format("[{}]", item.key()) : item.key());
      Visit(item.value());
      m_trail.pop_back();
    }
  }

  void Consider(std::string_view text, const std::string& where) {
    if (!text.starts_with(kAssetRoot)) return;
    // What follows a hash is not part of the file's path: "Assets/A.prefab#Root" is looked up as
    // "Assets/A.prefab". This is unambiguous because `AddFile` refuses paths that hold a hash.
    std::string path(text.substr(0, text.find('#')));
    if (m_tree.assets.contains(path)) {
      m_found.insert(std::move(path));
      return;
    }
    // A folder or a format is completed at run time.
    if (path.ends_with('/') || path.find('{') != std::string::npos) return;
    if (!Files::Extension(path).empty()) return m_problems.Error(m_path, where, fmt::format("there is no {}", path));
    // A prefix, such as an interface package's, is completed too; but not the name of a file without its extension.
    std::vector<std::string_view> completions;
    // The map is sorted, so the paths that share this prefix stand together, starting at the lower
    // bound.
    for (auto file = m_tree.assets.lower_bound(path); file != m_tree.assets.end() && file->first.starts_with(path);
         ++file) {
      completions.push_back(file->first);
    }
    if (completions.empty()) return m_problems.Error(m_path, where, fmt::format("there is no {}", path));
    // With "Assets/UI/Panel.prefab" as the only match, "Assets/UI/Panel" leaves ".prefab", which
    // is the whole extension, and is an error. "Assets/UI/Pan" leaves "el.prefab" and passes as a
    // prefix, as does a text that several files complete.
    if (completions.size() == 1 && completions[0].substr(path.size()) == Files::Extension(completions[0])) {
      m_problems.Error(
          m_path, where,
          fmt::format("there is no {}: a path names its file with its extension, as {}", path, completions[0]));
    }
  }

  const ContentTree& m_tree;
  const std::string& m_path;
  Problems& m_problems;
  std::vector<std::string> m_trail;
  std::set<std::string> m_found;
};

}  // namespace

void ContentTree::AddFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(folder)) throw Engine::Error("{} is no folder", folder);
  for (const char* top : {"Assets", "Settings", "Video"}) {
    if (!fs::is_directory(fs::path(folder) / top)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(folder) / top)) {
      const std::string file = entry.path();
      if (!entry.is_regular_file()) continue;
      const std::string relative = entry.path().lexically_relative(folder);
      // Leftovers are tested before dotfiles, because some are both, such as ".#Main.lua", and
      // would otherwise go unlisted.
      if (IsLeftover(Files::Name(file))) leftovers.push_back(relative);
      if (IsLeftover(Files::Name(file)) || Files::Name(file).starts_with('.')) continue;
      // A refusal costs only the file concerned, and the walk goes on. When two content folders
      // hold the same path, the one added first stays and the later one is refused.
      try {
        AddFile(relative, Engine::Require(Files::Read(file), file));
      } catch (const Engine::Error& failure) {
        refused.emplace(relative, failure.what());
      }
    }
  }
}

void ContentTree::AddFile(std::string path, std::string content) {
  if (path.find_first_of(",#\\\r\n") != std::string::npos) {
    throw Engine::Error("{}: a path may hold no comma, hash, backslash or line break", path);
  }
  const bool script = path.ends_with(kScriptExtension);
  // "Assets/Lua/Main.lua" becomes "Assets/Lua/Main.bytes". If a file of that name was written as
  // well, the two collide below and the later one is refused.
  if (script) path.replace(path.size() - kScriptExtension.size(), path.size(), kScriptAssetExtension);
  auto& files = path.starts_with("Settings/") ? settings : path.starts_with("Video/") ? videos : assets;
  if (!files.emplace(path, std::move(content)).second) throw Engine::Error("{} exists twice", path);
  // Recorded only once the file is in, under its new name, which is how `SourceName` looks it up.
  if (script) scripts.insert(std::move(path));
}

std::string ContentTree::SourceName(const std::string& path) const {
  if (!scripts.contains(path)) return path;
  return path.substr(0, path.size() - kScriptAssetExtension.size()) + std::string(kScriptExtension);
}

bool IsLeftover(std::string_view name) {
  constexpr std::string_view kEndings[] = {"~", ".swp", ".swo", ".swx", ".bak", ".orig", ".rej", ".tmp", ".temp"};
  constexpr std::string_view kNames[] = {".DS_Store", "Thumbs.db", "desktop.ini"};
  const std::string lower = Engine::ToLowerAscii(name);
  // Endings are compared in lower case, so "Main.lua.BAK" counts too.
  if (std::ranges::any_of(kEndings, [&](std::string_view ending) { return lower.ends_with(ending); })) return true;
  if (std::ranges::find(kNames, name) != std::end(kNames)) return true;
  // An unsaved file's copy ("#Main.lua#"), and the lock beside a file being edited (".#Main.lua").
  return (name.size() > 1 && name.starts_with('#') && name.ends_with('#')) || name.starts_with(".#");
}

References FindReferences(const ContentTree& tree, Problems* problems) {
  References references;
  Problems own;
  Problems& found = problems ? *problems : own;
  // Each asset gets an entry, with an empty set when it names nothing.
  for (const auto& [path, content] : tree.assets) references[path] = ReferenceFinder(tree, path, found).Find(content);
  if (!problems && own.HasErrors()) throw Engine::Error("{}", Describe(own));
  return references;
}

std::set<std::string> Reachable(const References& references, std::set<std::string> roots) {
  std::vector<std::string> open(roots.begin(), roots.end());
  while (!open.empty()) {
    const auto found = references.find(open.back());
    open.pop_back();
    if (found == references.end()) continue;
    for (const std::string& next : found->second) {
      // `roots` is both the result and the record of what was seen. Only a path that is new to it
      // is queued, so cycles end: with A naming B and B naming A, {A} gives {A, B}.
      if (roots.insert(next).second) open.push_back(next);
    }
  }
  return roots;
}

}  // namespace Pack
