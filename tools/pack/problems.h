// What the packer's checks find in a content folder. Every check adds to one list, so that a game maker sees every
// mistake of a run at once rather than the first.
#pragma once

#include <string>
#include <vector>

namespace Pack {

struct ContentTree;

struct Problem {
  std::string file;   // the asset's path, as in the content folder ("Assets/..."), or a settings file's name
  std::string where;  // "line 12", a field path as the client writes it, "record 3", or empty for the whole file
  std::string message;
  bool warning = false;  // a warning is printed but does not fail the pack
};

class Problems {
 public:
  void Error(std::string file, std::string where, std::string message) {
    m_list.push_back({std::move(file), std::move(where), std::move(message), false});
  }
  void Warning(std::string file, std::string where, std::string message) {
    m_list.push_back({std::move(file), std::move(where), std::move(message), true});
  }

  [[nodiscard]] const std::vector<Problem>& List() const { return m_list; }
  [[nodiscard]] bool HasErrors() const {
    for (const Problem& problem : m_list) {
      if (!problem.warning) return true;
    }
    return false;
  }

 private:
  std::vector<Problem> m_list;
};

/// One check of a content tree. A check reports what it finds and does not throw for a mistake in the content; it
/// reads the files with the client's own readers and class descriptions.
using Check = void (*)(const ContentTree& tree, Problems& problems);

}  // namespace Pack
