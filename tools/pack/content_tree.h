// The source files of a game, read from one or more content folders, and the references between them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Pack {

class Problems;

struct ContentTree {
  /// Takes in the "Assets", "Settings" and "Video" folders of a content folder. Dotfiles are passed over, and so
  /// are an editor's leftovers, which are listed in `leftovers`; a file that `AddFile` refuses is listed in `refused`.
  void AddFolder(const std::string& folder);

  /// `path` starts with one of those. A script "X.lua" becomes "X.bytes". Throws when the path is taken or
  /// cannot be written in a manifest.
  void AddFile(std::string path, std::string content);

  /// The path that a game maker wrote: "X.lua" for a script.
  std::string SourceName(const std::string& path) const;

  std::map<std::string, std::string> assets;
  std::map<std::string, std::string> settings;
  std::map<std::string, std::string> videos;     // played from plain files, so never bundled
  std::set<std::string> scripts;                 // the asset paths of the files that were written as ".lua"
  std::vector<std::string> leftovers{};          // passed over, as in the content folder
  std::map<std::string, std::string> refused{};  // as in the content folder, with why
};

/// Backups, swap files and the like, which editors and file managers leave beside what they change.
bool IsLeftover(std::string_view file_name);

/// Asset path to the paths of the assets that it names.
using References = std::map<std::string, std::set<std::string>>;

/// Finds the "Assets/..." strings of JSON assets, models and shaders. Every malformed JSON asset and every reference to
/// a missing file is added to `problems`, with its path and field; without a list, one error that holds them all is
/// thrown.
References FindReferences(const ContentTree& tree, Problems* problems = nullptr);

/// `roots` and everything that they lead to.
std::set<std::string> Reachable(const References& references, std::set<std::string> roots);

}  // namespace Pack
