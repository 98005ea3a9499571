#include "pack/content_tree.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/animation/gltf_document.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Pack {
namespace {

namespace Files = Engine::Files;
using nlohmann::json;

constexpr std::string_view kAssetRoot = "Assets/";
constexpr std::string_view kScriptExtension = ".lua";

/// None for a file that is no JSON asset and holds none.
std::optional<std::string_view> DocumentOf(const std::string& path, std::string_view content) {
  const std::string extension = Engine::ToLowerAscii(Files::Extension(path));
  if (extension == ".glb") return Engine::GltfDocument(content);
  if (extension == ".prefab" || extension == ".scene") return content;
  // Plain data may happen to start with a brace, and nothing loads along with it.
  const bool plain = extension == ".bytes" || extension == ".txt" || extension == ".bin";
  return !plain && Engine::Trim(content).starts_with('{') ? std::optional(content) : std::nullopt;
}

class ReferenceFinder {
 public:
  ReferenceFinder(const ContentTree& tree, const std::string& path, std::vector<std::string>& mistakes)
      : m_tree(tree), m_path(path), m_mistakes(mistakes) {}

  std::set<std::string> Find(const std::string& content) {
    if (const std::optional<std::string_view> document = DocumentOf(m_path, content)) {
      try {
        Visit(json::parse(*document), "");
      } catch (const json::exception& failure) {
        m_mistakes.push_back(fmt::format("{}: {}", m_path, failure.what()));
      }
    } else if (m_path.ends_with(".shader")) {
      for (const std::string_view piece : Engine::Split(content, '"')) Consider(piece, "a quoted path");
    }
    return std::move(m_found);
  }

 private:
  void Visit(const json& value, const std::string& field) {
    if (value.is_string()) Consider(value.get_ref<const std::string&>(), field);
    if (!value.is_structured()) return;
    for (const auto& item : value.items()) {
      if (!item.value().is_number()) Visit(item.value(), field.empty() ? item.key() : field + "." + item.key());
    }
  }

  void Consider(std::string_view text, std::string_view field) {
    if (!text.starts_with(kAssetRoot)) return;
    std::string path(text.substr(0, text.find('#')));
    if (m_tree.assets.contains(path)) {
      m_found.insert(std::move(path));
      return;
    }
    // A folder, a prefix or a format is completed at run time.
    if (Files::Extension(path).empty() || path.find('{') != std::string::npos) return;
    m_mistakes.push_back(fmt::format("{}: {}: there is no {}", m_path, field, path));
  }

  const ContentTree& m_tree;
  const std::string& m_path;
  std::vector<std::string>& m_mistakes;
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
      if (!entry.is_regular_file() || Files::Name(file).starts_with('.')) continue;
      AddFile(entry.path().lexically_relative(folder), Engine::Require(Files::Read(file), file));
    }
  }
}

void ContentTree::AddFile(std::string path, std::string content) {
  if (path.find_first_of(",#\\\r\n") != std::string::npos) {
    throw Engine::Error("{}: a path may hold no comma, hash, backslash or line break", path);
  }
  if (path.ends_with(kScriptExtension)) path.replace(path.size() - kScriptExtension.size(), path.size(), ".bytes");
  auto& files = path.starts_with("Settings/") ? settings : path.starts_with("Video/") ? videos : assets;
  if (!files.emplace(path, std::move(content)).second) throw Engine::Error("{} exists twice", path);
}

References FindReferences(const ContentTree& tree) {
  References references;
  std::vector<std::string> mistakes;
  for (const auto& [path, content] : tree.assets)
    references[path] = ReferenceFinder(tree, path, mistakes).Find(content);
  if (!mistakes.empty()) throw Engine::Error("{}", fmt::join(mistakes, "\n"));
  return references;
}

std::set<std::string> Reachable(const References& references, std::set<std::string> roots) {
  std::vector<std::string> open(roots.begin(), roots.end());
  while (!open.empty()) {
    const auto found = references.find(open.back());
    open.pop_back();
    if (found == references.end()) continue;
    for (const std::string& next : found->second) {
      if (roots.insert(next).second) open.push_back(next);
    }
  }
  return roots;
}

}  // namespace Pack
