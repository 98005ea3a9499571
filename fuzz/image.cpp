// PNG and JPEG pictures, as a sprite's texture: decoded by the importer that their extension picks, and drawn.
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/render/bitmap.h"
#include "engine/scene/game_object.h"
#include "support.h"

namespace Fuzz {

constexpr const char* kPicture = "Assets/GameRes/UI/Coin.png";

/// PNG files start with their signature; anything else goes in as JPEG, which is what fuzzed PNGs turn into least.
bool IsPng(const std::string& bytes) { return bytes.starts_with("\x89PNG"); }

std::vector<std::string> Seeds() {
  const std::string png = SampleFile(kPicture);
  return {png, SampleFile("Assets/City/puff.png"), Engine::Bitmap::Decode(png).EncodeJpg()};
}

void Use(const std::string& bytes) {
  Stage();
  const std::string path = IsPng(bytes) ? "Assets/Specimen.png" : "Assets/Specimen.jpg";
  Overlay store({{path, bytes},
                 {"Assets/User.prefab", R"({"type": "Template", "components": [
      {"type": "Engine.SpriteRenderer", "sprite": ")" +
                                            path + R"("}]})"}});
  const auto object =
      Instantiate(Engine::Require(store.Load<Engine::Template>("Assets/User.prefab"), "the user").Root());
  Testing::Step();
  DestroyImmediate(object);
}

}  // namespace Fuzz
