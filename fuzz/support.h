// What the fuzz targets share. Each target is one file that defines `Fuzz::Seeds` and `Fuzz::Use`; this file's
// partner holds the libFuzzer entry points, which set up a process as the tests do and then hand every input to `Use`.
//
// A refusal, an exception that `Use` lets out, is the sound answer to damaged bytes. A crash, a leak, undefined
// behaviour, a hang, or a size that was not checked before it was allocated (`std::bad_alloc`, `std::length_error`)
// is a finding.
#pragma once

#include <exception>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace Fuzz {

/// The good inputs that the target starts from, written into the corpus folder that FUZZ_SEEDS names.
std::vector<std::string> Seeds();
/// Reads `bytes` as the client reads them, and uses what they hold.
void Use(const std::string& bytes);

/// A file of the damaged-files test's specimens.
std::string Specimen(const std::string& name);
/// A source file of the sample, committed or generated, as the release build laid it out.
std::string SampleFile(const std::string& path);
/// The sample's source files whose names end in `suffix`, in the order of their paths.
std::vector<std::string> SampleFiles(const std::string& suffix);
/// The release build's packed sample, its application folder.
std::string PackedFolder();
/// A file there, by its path in the application folder.
std::string PackedFile(const std::string& path);
/// Answers the path of a scratch file that holds `bytes`.
std::string OnDisk(const std::string& bytes, const std::string& name = "input");

/// Runs `action`, and answers whether it refused its input. Findings go on up.
template <class Action>
bool Refuses(Action&& action) {
  try {
    action();
    return false;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::length_error&) {
    throw;
  } catch (const std::exception&) {
    return true;
  }
}

/// The sample's source files, as one store. What it has imported stays, so an input pays only for its own file.
Engine::AssetStore& Sample();

/// A few files in front of the sample's, which they may refer to.
class Overlay : public Testing::MemoryStore {
 public:
  using MemoryStore::MemoryStore;

 protected:
  Engine::AssetStore& StoreOf(const std::string& path) override;
};

/// A small window on the off-screen display, opened once, for readers that make textures and meshes.
void OpenWindow();
/// A bare, lit stage with a canvas, in a small off-screen window: each input of a reader whose use draws starts there.
void Stage();
/// A short frame, and then two that reach the end of most effects.
void Play();

}  // namespace Fuzz
