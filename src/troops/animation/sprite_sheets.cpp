/*
 * Holds the frame table that units share until one edits it, and maps a heading to a stored
 * direction.
 */
#include "troops/animation/sprite_sheets.h"

#include "engine/reflect/type.h"
#include "engine/render/sprite.h"

namespace Troop {

SpriteSheets& SpriteSheets::operator=(const SpriteSheets& other) {
  if (this == &other) return *this;
  // A script may still be changing an edited table.
  m_states = other.m_edited ? std::make_shared<States>(*other.m_states) : other.m_states;
  // The copy may itself be shared from now on, so its first Edit must clone again.
  m_edited = false;
  return *this;
}

int SpriteSheets::DirectionCount(int state) const {
  // The -1 also makes Has answer false for any direction of a missing state.
  if (!m_states || state < 0 || state >= std::ssize(*m_states)) return -1;
  return static_cast<int>((*m_states)[state].m_direction.size());
}

bool SpriteSheets::Has(int state, int direction) const {
  return direction >= 0 && direction < DirectionCount(state) &&
         !(*m_states)[state].m_direction[direction].m_sprite_array.empty();
}

const SpriteStateArray& SpriteSheets::State(int state) const {
  return Engine::At(Engine::Require(m_states, "the table of sprite sheets"), state);
}

const std::vector<std::shared_ptr<Engine::Sprite>>& SpriteSheets::Frames(int state, int direction) const {
  return Engine::At(State(state).m_direction, direction).m_sprite_array;
}

const std::shared_ptr<SpriteSheets::States>& SpriteSheets::Edit() {
  // Clones on the first call alone, so later edits build on earlier ones. The sprites themselves
  // stay shared.
  if (!m_edited) m_states = m_states ? std::make_shared<States>(*m_states) : std::make_shared<States>();
  m_edited = true;
  return m_states;
}

// Half a sector is added so that each direction is centred on its heading. 60 gives direction 1,
// stored 1, mirrored, remainder 15; 300 gives direction 7, also stored 1, not mirrored, remainder
// -15. The remainder uses the sector before it wraps: 350 falls in sector 8, which is direction 0,
// and leaves -10.
SpriteFacing SpriteFacing::Of(float heading) {
  constexpr int kDirections = 8;
  constexpr int kSouth = kDirections / 2;
  constexpr int kSector = 360 / kDirections;
  const int sector = Engine::Mathf::ToInt(heading + kSector / 2.0f) / kSector;
  const int full = sector % kDirections;
  return {.full = full,
          .stored = full > kSouth ? kDirections - full : full,
          .mirrored = sector > 0 && sector < kSouth,
          .remainder = heading - static_cast<float>(sector * kSector)};
}

void SpriteArray::Describe(Engine::Type<SpriteArray>& type) {
  type.Field("m_sprite_array", &SpriteArray::m_sprite_array, Engine::kVisibleToLua);
}

void SpriteStateArray::Describe(Engine::Type<SpriteStateArray>& type) {
  type.Field("m_direction", &SpriteStateArray::m_direction, Engine::kVisibleToLua)
      .Field("m_update_rate", &SpriteStateArray::m_update_rate, Engine::kVisibleToLua);
}

}  // namespace Troop
