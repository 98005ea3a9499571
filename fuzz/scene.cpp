// A scene's JSON: imported beside the sample's files, loaded in place of the stage, and played for a while.
#include "engine/scene/scene.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return SampleFiles(".scene"); }

void Use(const std::string& bytes) {
  Stage();
  Overlay store({{"Assets/Specimen.scene", bytes}});
  Engine::Scenes::Load(Engine::Require(store.Load<Engine::SceneAsset>("Assets/Specimen.scene"), "the scene"));
  Play();
}

}  // namespace Fuzz
