// A plain file of the content, fetched into the download folder.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "content/loadables/loadable.h"
#include "content/manifest/records.h"
#include "engine/base/event.h"

namespace Engine {
class WebRequest;
}

namespace Ostrel {

class RawFile : public Loadable {
 public:
  static std::unordered_map<std::string, std::shared_ptr<RawFile>> Cache;
  static std::deque<std::shared_ptr<RawFile>> Unused;

  static std::shared_ptr<RawFile> LoadAsync(const std::string& filename);
  /// The unload pass.
  static void UpdateFiles();

  explicit RawFile(std::string filename);
  ~RawFile() override;

  const std::string name;
  Engine::Event<void(RawFile&)> completed;
  std::string savePath;
  /// Only after a fetch: a file that was in place already is not read.
  std::optional<std::string> bytes;

 private:
  void OnLoad() override;
  void OnUpdate() override;
  void OnComplete() override { std::exchange(completed, {}).FireGuarded(*this); }
  void OnUnused() override;
  void OnUnload() override;
  void CheckLocalCopy();
  void AwaitFetch();

  BundleInfo info;
  std::unique_ptr<Engine::WebRequest> request;
};

}  // namespace Ostrel
