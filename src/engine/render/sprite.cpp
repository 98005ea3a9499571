/*
 * Makes sprites from rectangles of a texture and keeps atlases that find them by name. A sprite
 * gets its fields from Create or from content, after which Measure checks them and derives the
 * rectangles used for drawing. One loaded with only an atlas tag waits: its first GetTexture
 * raises AtlasRequested, and the atlas delivered in answer goes to TakeFrom, which overwrites the
 * sprite with the packed one of its name.
 */
#include "engine/render/sprite.h"

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/drawing_scope.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

struct AtlasRequests {
  Event<void(const std::string&, SpriteAtlas::Delivery)> event;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixels_per_unit, Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->m_texture = std::move(texture);
  sprite->m_rect = rect;
  sprite->m_pivot = pivot;
  sprite->m_pixelsPerUnit = pixels_per_unit;
  sprite->m_border = border;
  sprite->Measure();
  return sprite;
}

void Sprite::Measure() {
  const Vector2 texture_size = Require(m_texture, "a sprite's texture").Size();
  // Written as a negation so that NaN is refused as well.
  if (!(m_pixelsPerUnit > 0)) throw Error("a sprite cannot have {} pixels a unit", m_pixelsPerUnit);
  const Vector2 texel{1 / texture_size.x, 1 / texture_size.y};
  const Vector2 size = m_rect.Size() / m_pixelsPerUnit;
  // For a 200 x 100 texture and a 100 x 50 rectangle at (50, 0), this runs from (0.25, 0) to
  // (0.75, 0.5). With a central pivot and 100 pixels a unit, the local rectangle is then -0.5,
  // -0.25, 1, 0.5.
  m_uv = Rect::FromMinMax(Scale(m_rect.Min(), texel), Scale(m_rect.Max(), texel));
  m_local = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void Sprite::OnLoaded() {
  // With only a tag there is nothing to measure yet; TakeFrom brings rectangles already worked
  // out.
  if (!m_texture && !m_atlasTag.empty()) return;
  // A rectangle left at zero means the whole texture.
  if (m_rect == Rect{}) m_rect = Rect::FromMinMax({}, Require(m_texture, "a sprite's texture").Size());
  Measure();
  // With repeat, filtering at a border would mix in the opposite edge. This changes the texture
  // for all who share it.
  m_texture->wrapMode = TextureWrapMode::Clamp;
}

void Sprite::RequestAtlas() const {
  if (m_atlasTag.empty()) return;
  const SpriteAtlas::Delivery deliver{const_cast<Sprite*>(this), &Sprite::TakeFrom};
  // The tag is taken out at once, though the event waits for AfterDrawing, so further calls in the
  // meantime find it empty and do not ask again.
  AfterDrawing([tag = std::exchange(m_atlasTag, {}), deliver] { SpriteAtlas::AtlasRequested()(tag, deliver); });
}

void Sprite::TakeFrom(const std::shared_ptr<SpriteAtlas>& atlas) {
  // Copies over this object instead of replacing it, so those who point to it see the packed
  // sprite. With no sprite of that name it stays without a texture.
  if (const std::shared_ptr<Sprite> packed = Require(atlas, "the atlas").GetSprite(Name())) *this = *packed;
}

Event<void(const std::string&, SpriteAtlas::Delivery)>& SpriteAtlas::AtlasRequested() {
  return Lasting<AtlasRequests>().event;
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  // The name is copied before the pointer is moved away. A later sprite of the same name takes the
  // place of the earlier.
  const std::string name = Require(sprite, "the sprite").Name();
  m_sprites[name] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = m_sprites.find(name);
  return found == m_sprites.end() ? nullptr : found->second;
}

void SpriteAtlas::OnLoaded() {
  Require(m_texture, "an atlas's texture").wrapMode = TextureWrapMode::Clamp;
  // Empties the list as it is used. An entry's own pivot and scale win over the atlas's.
  for (const Entry& entry : std::exchange(m_entries, {})) {
    auto sprite = Sprite::Create(m_texture, entry.rect, entry.pivot.value_or(m_pivot),
                                 entry.pixelsPerUnit.value_or(m_pixelsPerUnit), entry.border);
    sprite->SetName(entry.name);
    Add(std::move(sprite));
  }
}

std::shared_ptr<Asset> SpriteAtlas::Piece(std::string_view name, const TypeInfo& /*wanted*/) { return GetSprite(name); }

void Sprite::Describe(Type<Sprite>& type) {
  type.Field("texture", &Sprite::m_texture, kReadOnlyInLua)
      .Field("rect", &Sprite::m_rect, kReadOnlyInLua)
      .Field("pivot", &Sprite::m_pivot, kReadOnlyInLua)
      .Field("pixelsPerUnit", &Sprite::m_pixelsPerUnit, kReadOnlyInLua)
      .Field("border", &Sprite::m_border, kReadOnlyInLua)
      .Field("atlasTag", &Sprite::m_atlasTag)
      .Static("Create",
              [](std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixels_per_unit) {
                // Passes no border, so sprites made this way have none.
                return Create(std::move(texture), rect, pivot, pixels_per_unit);
              },
              {kDefaultPixelsPerUnit});
}

void SpriteAtlas::Describe(Type<SpriteAtlas>& type) {
  Register<Entry>("Engine.SpriteAtlas.Entry")
      .Field("name", &Entry::name)
      .Field("rect", &Entry::rect)
      .Field("pivot", &Entry::pivot)
      .Field("pixelsPerUnit", &Entry::pixelsPerUnit)
      .Field("border", &Entry::border);
  // The field "sprites" fills m_entries, while "spriteCount" counts what OnLoaded and Add have put
  // in m_sprites.
  type.Field("texture", &SpriteAtlas::m_texture)
      .Field("pivot", &SpriteAtlas::m_pivot)
      .Field("pixelsPerUnit", &SpriteAtlas::m_pixelsPerUnit)
      .Field("sprites", &SpriteAtlas::m_entries)
      .Property("spriteCount", &SpriteAtlas::SpriteCount)
      .Method("GetSprite", &SpriteAtlas::GetSprite);
}

}  // namespace Engine
