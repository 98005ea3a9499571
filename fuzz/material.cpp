// A material's JSON, on a cube that is drawn for a while.
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/scene/game_object.h"
#include "support.h"

namespace Fuzz {

std::vector<std::string> Seeds() { return SampleFiles(".mat"); }

void Use(const std::string& bytes) {
  Stage();
  // The prefab names the material by its path, so loading it through the same overlay brings in
  // the input's bytes, and the cube gives the renderer a mesh to draw them on.
  Overlay store({{"Assets/Specimen.mat", bytes}, {"Assets/User.prefab", R"({"type": "Template", "components": [
      {"type": "Engine.MeshFilter", "sharedMesh": {"type": "Mesh", "primitive": "Cube"}},
      {"type": "Engine.MeshRenderer", "sharedMaterial": "Assets/Specimen.mat"}]})"}});
  const auto object =
      Instantiate(Engine::Require(store.Load<Engine::Template>("Assets/User.prefab"), "the user").Root());
  Play();
  // The object goes while the store it was loaded from is still in scope.
  DestroyImmediate(object);
}

}  // namespace Fuzz
