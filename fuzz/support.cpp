/*
 * Runs a target's Seeds and Use under libFuzzer and lends the targets their files, window and
 * stage. Start-up prepares the process and, if FUZZ_SEEDS names a folder, writes the seeds there;
 * after that each input goes to Use, where an exception counts as a refusal unless it tells of an
 * unchecked size. Sample files come from the release build, whose list of content folders has to
 * exist before they are asked for. The window and the stage's store are made on first use and
 * shared by later inputs.
 */
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "support/picture.h"
#include "support/process.h"
#include "support/test_support.h"

namespace Fuzz {
namespace {

namespace Files = Engine::Files;

std::string Read(const std::string& path) { return Engine::Require(Files::Read(path), path); }

std::string ReleaseFolder() { return Testing::SourceFolder() + "/build/release"; }

void WriteSeeds(const std::string& folder) {
  std::filesystem::create_directories(folder);
  const std::vector<std::string> seeds = Seeds();
  // The throw reaches LLVMFuzzerInitialize, which prints it and aborts, so a target without seeds
  // does not go on to run from nothing.
  if (seeds.empty()) throw Engine::Error("the target has no seeds");
  for (size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream(folder + "/seed-" + std::to_string(i), std::ios::binary) << seeds[i];
  }
}

std::vector<std::string> ContentFolders() {
  std::vector<std::string> folders;
  const std::string listing = Read(ReleaseFolder() + "/sample/content-folders.txt");
  // Trimming drops the newline at the end of the list, which would otherwise yield an empty folder
  // name. The pieces are views into the listing, so it has to outlive the loop.
  for (const std::string_view folder : Engine::Split(Engine::Trim(listing), '\n')) {
    folders.emplace_back(folder);
  }
  return folders;
}

}  // namespace

std::string Specimen(const std::string& name) {
  return Read(Testing::SourceFolder() + "/tests/app/damaged_files/specimens/" + name);
}

std::string SampleFile(const std::string& path) {
  // Folders are tried in the order of the list, and the first that has the file wins.
  for (const std::string& folder : ContentFolders()) {
    if (auto bytes = Files::Read(folder + "/" + path)) return *std::move(bytes);
  }
  throw Engine::Error("the sample has no {}", path);
}

std::vector<std::string> SampleFiles(const std::string& suffix) {
  // Keyed by the path inside its folder: emplace keeps the first entry, so an earlier folder hides
  // the same path in a later one, and the map's order makes the result independent of directory
  // order.
  std::map<std::string, std::string> found;
  for (const std::string& folder : ContentFolders()) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      const std::string path = entry.path().string();
      if (entry.is_regular_file() && path.ends_with(suffix)) found.emplace(path.substr(folder.size() + 1), path);
    }
  }
  std::vector<std::string> files;
  for (const auto& [path, location] : found) files.push_back(Read(location));
  return files;
}

std::string PackedFolder() { return ReleaseFolder() + "/sample/app"; }
std::string PackedFile(const std::string& path) { return Read(PackedFolder() + "/" + path); }

Engine::AssetStore& Sample() {
  struct Store : Engine::AssetStore {
    Store() {
      for (const std::string& folder : ContentFolders()) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
          // The 1 skips the slash after the folder: "a/b/c.mat" in folder "a/b" is filed as
          // "c.mat". Only locations are kept here; contents are read when asked for.
          locations.emplace(entry.path().string().substr(folder.size() + 1), entry.path().string());
        }
      }
    }
    std::optional<std::string> ReadFile(const std::string& path) override {
      const auto found = locations.find(path);
      return found == locations.end() ? std::nullopt : Files::Read(found->second);
    }
    std::map<std::string, std::string> locations;
  };
  return Engine::Lasting<Store>();
}

Engine::AssetStore& Overlay::StoreOf(const std::string& path) {
  // The overlay's own files come first, even over a sample file of the same path; whatever else an
  // input refers to is served by the sample.
  return files.contains(path) ? static_cast<Engine::AssetStore&>(*this) : Sample();
}

void OpenWindow() {
  static const bool opened = [] {
    Testing::OpenWindow(32, 32);
    return true;
  }();
  (void)opened;
}

void Stage() {
  OpenWindow();
  // The store is kept between inputs, but the scene is loaded anew on each call.
  static Testing::MemoryStore stage({{"Stage.scene", R"({"type": "Scene", "objects": [
      {"tag": "MainCamera", "position": [0, 4, -5], "rotation": [35, 0, 0],
       "components": [{"type": "Engine.Camera", "renderPostProcessing": true}]},
      {"name": "Canvas", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Canvas"}]},
      {"rotation": [50, 30, 0], "components": [{"type": "Engine.Light", "shadows": true}]}]})"}});
  Engine::Scenes::Load(*stage.Load<Engine::SceneAsset>("Stage.scene"));
}

void Play() {
  // One ordinary frame, then jumps of 0.3 and 2.0, so that longer animations get on within three
  // steps. The usual step is put back afterwards for callers that step by themselves.
  for (const double step : {Testing::kFrame, 0.3, 2.0}) {
    Engine::Time::UseFixedStep(step);
    Testing::Step();
  }
  Engine::Time::UseFixedStep(Testing::kFrame);
}

std::string OnDisk(const std::string& bytes, const std::string& name) {
  std::string path = Testing::ScratchFolder() + "/" + name;
  // An output stream does not create folders, and names such as "unpacked/main.bin" carry one. The
  // temporary stream below closes at the end of its statement, so the file is complete when the
  // path is returned.
  Files::CreateFolder(std::string(Files::Folder(path)));
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  try {
    Testing::SetUpProcess();
    // Exit handlers do not run on std::abort, so the scratch files of an aborted run stay on disk.
    std::atexit([] { std::filesystem::remove_all(Testing::ScratchFolder()); });
    if (const char* folder = std::getenv("FUZZ_SEEDS")) Fuzz::WriteSeeds(folder);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "cannot start the fuzz target: %s\n", failure.what());
    std::abort();
  }
  // The reasons for refusals would fill the output; the fuzzer's own report is what matters.
  Engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    // Both size errors derive from std::exception, so their handlers have to stand before the
    // general one, or they would pass for refusals.
    Fuzz::Use(bytes);
  } catch (const std::bad_alloc& failure) {
    std::fprintf(stderr, "a size was not checked: %s\n", failure.what());
    std::abort();
  } catch (const std::length_error& failure) {
    std::fprintf(stderr, "a size was not checked: %s\n", failure.what());
    std::abort();
  } catch (const std::exception&) {
    // Refused, which is what damaged bytes should get.
  }
  // Returning 0 for refused inputs too lets libFuzzer keep those that reach new code; -1 would bar
  // them from the corpus.
  return 0;
}
