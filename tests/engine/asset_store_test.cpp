// A store's cache of imported assets, and how it lets them go.
#include "engine/assets/asset_store.h"

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/test_support.h"

namespace Engine {
namespace {

using Testing::MemoryStore;

// Three kinds of holder are compared: a texture held by the test, a sprite held by the test, and a
// texture held only through that sprite.
TEST(AssetStore, LetsGoOfWhatOnlyItHoldsAndImportsThatAnew) {
  const Bitmap pixels{.width = 2, .height = 2, .pixels = std::vector<uint8_t>(16, 255)};
  MemoryStore store({{"Assets/kept.png", pixels.EncodePng()},
                     {"Assets/piece.png", pixels.EncodePng()},
                     {"Assets/piece.asset", R"({"type": "Sprite", "texture": "Assets/piece.png"})"}});
  const auto kept = store.Load<Texture2D>("Assets/kept.png");
  auto held = store.Load<Sprite>("Assets/piece.asset");
  // Weak pointers watch the assets without keeping them alive, so expired() tells whether the
  // store and every other holder let go.
  const std::weak_ptr<Asset> sprite = held;
  const std::weak_ptr<Asset> texture = store.Load<Texture2D>("Assets/piece.png");
  EXPECT_EQ(held->GetTexture(), texture.lock()) << "imported once";

  // The result tells whether anything was let go, and here everything still has a holder.
  EXPECT_FALSE(store.ForgetUnused());
  EXPECT_FALSE(texture.expired()) << "a sprite that is held keeps its texture";
  EXPECT_EQ(store.Load<Sprite>("Assets/piece.asset"), held);

  held.reset();
  // One call must free both: the texture becomes unused only after the sprite that held it is
  // gone.
  EXPECT_TRUE(store.ForgetUnused());
  EXPECT_TRUE(sprite.expired());
  EXPECT_TRUE(texture.expired()) << "nothing held the texture but the sprite";
  EXPECT_EQ(store.Load<Texture2D>("Assets/kept.png"), kept);
  EXPECT_NE(store.Load<Sprite>("Assets/piece.asset"), nullptr) << "imported anew";
}

}  // namespace
}  // namespace Engine
