// Sprites, which are rectangles of a texture, and atlases, which name many of one texture.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/math/geometry.h"

namespace Engine {

class SpriteAtlas;
class Texture2D;

class Sprite : public Asset {
 public:
  static void Describe(Type<Sprite>& type);

  static constexpr float kDefaultPixelsPerUnit = 100;
  static constexpr Vector2 kCenter{0.5f, 0.5f};

  /// `rect` is in pixels from the bottom left, and `pivot` a fraction of it. Throws with no texture, or when
  /// `pixels_per_unit` is not above 0.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = kCenter,
                                        float pixels_per_unit = kDefaultPixelsPerUnit, Vector4 border = {});

  /// Null for a sprite that still waits for its atlas; the first call asks for that.
  const std::shared_ptr<Texture2D>& GetTexture() const {
    if (!m_texture) RequestAtlas();
    return m_texture;
  }
  Rect GetRect() const { return m_rect; }
  Vector2 Pivot() const { return m_pivot; }
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  /// The nine-slice margins in pixels: left, bottom, right, top.
  Vector4 Border() const { return m_border; }
  /// The rectangle as texture coordinates.
  const Rect& UvRect() const { return m_uv; }
  /// The rectangle in units, with the pivot at the origin.
  const Rect& LocalRect() const { return m_local; }

  void OnLoaded() override;

 private:
  /// Checks the fields, and works out the two rectangles.
  void Measure();
  void RequestAtlas() const;
  void TakeFrom(const std::shared_ptr<SpriteAtlas>& atlas);

  std::shared_ptr<Texture2D> m_texture;
  Rect m_uv;
  Rect m_local;
  Rect m_rect;
  Vector2 m_pivot = kCenter;
  float m_pixelsPerUnit = kDefaultPixelsPerUnit;
  Vector4 m_border;
  mutable std::string m_atlasTag;  // Of the atlas to ask for; empty once asked.
};

class SpriteAtlas : public Asset {
 public:
  static void Describe(Type<SpriteAtlas>& type);

  using Delivery = Callback<void(std::shared_ptr<SpriteAtlas>)>;
  /// Fires with the tag of its atlas when a sprite that has no texture of its own is first drawn.
  static Event<void(const std::string& tag, Delivery deliver)>& AtlasRequested();

  /// Under the sprite's name.
  void Add(std::shared_ptr<Sprite> sprite);
  /// Null when there is none of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  int SpriteCount() const { return static_cast<int>(m_sprites.size()); }

  void OnLoaded() override;
  std::shared_ptr<Asset> Piece(std::string_view name, const TypeInfo& wanted) override;

 private:
  /// A sprite as content lists it.
  struct Entry {
    std::string name;
    Rect rect;
    std::optional<Vector2> pivot;
    std::optional<float> pixelsPerUnit;
    Vector4 border;
  };

  std::shared_ptr<Texture2D> m_texture;
  Vector2 m_pivot = Sprite::kCenter;
  float m_pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  std::vector<Entry> m_entries;  // Until they are made into sprites.
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_sprites;
};

}  // namespace Engine
