// The source files of a game, read from one or more content folders, and the references between them.
#pragma once

#include <map>
#include <set>
#include <string>

namespace Pack {

struct ContentTree {
  /// Takes in the "Assets", "Settings" and "Video" folders of a content folder.
  void AddFolder(const std::string& folder);

  /// `path` starts with one of those. A script "X.lua" becomes "X.bytes". Throws when the path is taken or
  /// cannot be written in a manifest.
  void AddFile(std::string path, std::string content);

  std::map<std::string, std::string> assets;
  std::map<std::string, std::string> settings;
  std::map<std::string, std::string> videos;  // played from plain files, so never bundled
};

/// Asset path to the paths of the assets that it names.
using References = std::map<std::string, std::set<std::string>>;

/// Finds the "Assets/..." strings of JSON assets, models and shaders. Throws one error that lists every malformed JSON
/// asset and every reference to a missing file, each with its path and field.
References FindReferences(const ContentTree& tree);

/// `roots` and everything that they lead to.
std::set<std::string> Reachable(const References& references, std::set<std::string> roots);

}  // namespace Pack
