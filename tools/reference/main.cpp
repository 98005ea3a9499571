// marchland-reference: writes the script reference and the editor annotations from the client's class descriptions.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "app/client.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "reference/reference.h"

namespace {

namespace fs = std::filesystem;

/// Writes the files, and removes the pages and annotations of namespaces that are gone.
void WriteFolder(const fs::path& folder, const Reference::Files& files) {
  // Collected first and removed after the walk, since deleting entries under a running directory
  // iterator is not reliable. Only .md and .lua files that this run does not produce are taken, so
  // other files in the folder stay.
  std::vector<fs::path> stale;
  if (fs::exists(folder)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      const std::string relative = fs::relative(entry.path(), folder).generic_string();
      const bool ours = entry.path().extension() == ".md" || entry.path().extension() == ".lua";
      if (entry.is_regular_file() && ours && !files.contains(relative)) stale.push_back(entry.path());
    }
  }
  for (const fs::path& path : stale) fs::remove(path);
  for (const auto& [name, text] : files) {
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    // Binary mode keeps line ends as they are in the text, so that the bytes are the same on every
    // platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Without the flush, a full disk might show only in the destructor, which reports nothing.
    if (!out.flush()) throw Engine::Error("cannot write {}", path.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli(
      "Writes the script reference from the client's class descriptions. The same client always gives the "
      "same bytes.",
      "marchland-reference");
  std::string folder;
  cli.add_option("folder", folder, "The folder to write, docs/reference in the repository")->required();
  CLI11_PARSE(cli, argc, argv);

  // Stays 1 unless the last statement of the guarded block is reached, so a run that is cut short
  // reports failure.
  int status = 1;
  Engine::Guarded([&] {
    // Must come before TypeInfo::All(), which lists what has been registered.
    App::RegisterClient();
    WriteFolder(folder, Reference::Generate(Engine::TypeInfo::All()));
    status = 0;
  });
  return status;
}
