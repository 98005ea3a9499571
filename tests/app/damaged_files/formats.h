// The formats that the client reads, each with good specimens and the use that the client makes of a file.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Testing {

struct Trial {
  std::vector<std::string> specimens;
  /// Reads a file and uses what it holds. Throws when the file is refused.
  std::function<void(const std::string& bytes)> use;
  /// For what a process reads only once.
  bool needs_own_process = false;
};

struct Format {
  std::string name;
  int rounds = 0;
  std::function<Trial()> prepare;
};

/// What arrives in bundles and is drawn, played or run.
std::vector<Format> AssetFormats();
/// What the boot and the update read, and data that no asset stands for.
std::vector<Format> DataFormats();

/// A source file of the sample, committed or generated.
std::string SampleFile(const std::string& path);
/// A file of the folder "specimens", for a format that the sample lacks or has only at great size.
std::string Specimen(const std::string& name);
/// Answers the path of a scratch file that holds `bytes`.
std::string OnDisk(const std::string& bytes, const std::string& name = "file");

}  // namespace Testing
