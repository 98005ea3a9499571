/*
 * Applies what scripts ask of a town's parts: the look of an ornament, the upgrade icon, collider
 * height and colour of a building, and the floor under the centre. Empty references and missing
 * components are skipped. Only the floor remembers what was set; the other calls write straight to
 * the objects concerned.
 */
#include "worldmap/overlays/town_objects.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "presentation/sprites/mask_sprite.h"

namespace WorldMap {

void TownAdorning::Describe(Engine::Type<TownAdorning>& type) {
  type.Field("m_sprite", &TownAdorning::m_sprite, Engine::kVisibleToLua)
      .Field("m_sprite_mask", &TownAdorning::m_sprite_mask, Engine::kVisibleToLua)
      .Method("SetIndex", &TownAdorning::SetIndex);
}

void TownAdorning::SetIndex(int index) const {
  if (index < 0 || index >= kLooks) return;
  if (const auto renderer = GetComponent<Engine::SpriteRenderer>()) renderer->sprite = Engine::At(m_sprite, index);
  // The same index picks sprite and mask, so entry 3 of one array has to match entry 3 of the
  // other. Each is applied even when the component for the other is missing.
  if (const auto mask = GetComponent<Presentation::MaskSprite>()) mask->SetMask(Engine::At(m_sprite_mask, index));
}

void TownBuilding::Describe(Engine::Type<TownBuilding>& type) {
  type.Field("upgradeIcon", &TownBuilding::upgradeIcon, Engine::kVisibleToLua)
      .Field("colliders", &TownBuilding::colliders, Engine::kVisibleToLua)
      .Field("colorSprites", &TownBuilding::colorSprites, Engine::kVisibleToLua)
      .Method("EnableUpgrade", &TownBuilding::EnableUpgrade)
      .Method("SetColliderOrder", &TownBuilding::SetColliderOrder)
      .Method("SetColor", &TownBuilding::SetColor);
}

void TownBuilding::EnableUpgrade(bool enable) const {
  if (upgradeIcon) upgradeIcon->SetActive(enable);
}

void TownBuilding::SetColliderOrder(float y) const {
  for (const auto& collider : colliders) {
    if (!collider) continue;
    Engine::Transform& transform = collider->GetTransform();
    // The height is replaced, not added to, so repeated calls do not pile up: a collider at (2, 0,
    // 5) goes to (2, 1.5, 5) for a `y` of 1.5, however often it is called.
    transform.SetLocalPosition(OnGround(transform.LocalPosition().XZ(), y));
  }
}

void TownBuilding::SetColor(Engine::Color c) const {
  for (const auto& sprite : colorSprites) {
    if (!sprite) continue;
    // The colour goes into each renderer's property block and not into the material, so buildings
    // that share a material can still differ.
    sprite->PropertyBlock().SetColor("_Color_1", c);
    sprite->color = Engine::Color::White();
  }
}

void TownCenterFloor::Describe(Engine::Type<TownCenterFloor>& type) {
  type.Enum<State>("State", {{"None", State::None}, {"City", State::City}, {"Map", State::Map}})
      .Field("city", &TownCenterFloor::city, Engine::kVisibleToLua)
      .Field("map", &TownCenterFloor::map, Engine::kVisibleToLua)
      .Method("SetState", &TownCenterFloor::SetState);
}

void TownCenterFloor::SetState(State state) {
  // The state starts as `None`, so a first call with `None` ends here and leaves both floors as
  // they were. After `City` or `Map`, the same call switches both off.
  if (state == m_cur_state) return;
  m_cur_state = state;
  if (city) city->SetActive(state == State::City);
  if (map) map->SetActive(state == State::Map);
}

}  // namespace WorldMap
