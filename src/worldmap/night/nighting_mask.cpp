/*
 * Picks the night or day material name and passes it to the sprite, which is looked up at each
 * switch.
 */
#include "worldmap/night/nighting_mask.h"

#include "engine/reflect/type.h"

namespace WorldMap {

void NightingMask::Describe(Engine::Type<NightingMask>& type) {
  type.Field("m_night", &NightingMask::m_night, Engine::kVisibleToLua)
      .Field("m_day", &NightingMask::m_day, Engine::kVisibleToLua)
      .Field("m_canChange", &NightingMask::m_canChange, Engine::kVisibleToLua)
      .Method("SetCanChangeLight", &NightingMask::SetCanChangeLight);
}

void NightingMask::DoSetLightOnNow(bool b) {
  const auto sprite = GetComponent<Presentation::MaskSprite>();
  // Either name being empty blocks both directions. A switch refused while `m_canChange` is false
  // is not made up for later.
  if (sprite && m_canChange && !m_night.empty() && !m_day.empty())
    sprite->UpdatedMaterial(b ? m_night : m_day, nullptr);
}

}  // namespace WorldMap
