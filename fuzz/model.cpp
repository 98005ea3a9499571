// glTF and GLB models: imported by the model importer, instantiated with an animation of their own, and played.
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/scene/game_object.h"
#include "support.h"

namespace Fuzz {

/// GLB files start with their magic; anything else goes in as glTF's JSON.
bool IsGlb(const std::string& bytes) { return bytes.starts_with("glTF"); }

std::vector<std::string> Seeds() {
  return {Specimen("rig.gltf"), SampleFile("Assets/City/Models/Stone.glb"),
          SampleFile("Assets/City/Models/Windmill.glb")};
}

void Use(const std::string& bytes) {
  Stage();
  const std::string path = IsGlb(bytes) ? "Assets/Specimen.glb" : "Assets/Specimen.gltf";
  Overlay store({{path, bytes},
                 {"Assets/User.prefab", R"({"type": "Template", "template": ")" + path + R"(",
      "components": [{"type": "Engine.Animation", "clip": ")" +
                                            path + R"(#wave"}]})"}});
  const auto object =
      Instantiate(Engine::Require(store.Load<Engine::Template>("Assets/User.prefab"), "the user").Root());
  Play();
  DestroyImmediate(object);
}

}  // namespace Fuzz
