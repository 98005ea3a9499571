/*
 * Keeps one folder store in lasting state and maps a settings name to a JSON path in it; Open must
 * run before anything else here, as Store requires the store to exist.
 */
#include "engine/application/settings.h"

#include "engine/base/error.h"
#include "engine/base/lasting.h"

namespace Engine::Settings {
namespace {

struct State {
  std::unique_ptr<FolderStore> store;
};

}  // namespace

void Open(const std::string& app_folder) {
  Lasting<State>().store = std::make_unique<FolderStore>(app_folder);
  Load<Asset>("Layers");
}

AssetStore& Store() { return Require(Lasting<State>().store, "the application folder"); }

std::shared_ptr<Asset> Load(std::string_view name, const TypeInfo& type) {
  return Store().Load(fmt::format("Settings/{}.json", name), type);
}

}  // namespace Engine::Settings
