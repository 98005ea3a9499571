// The frames of a sprite unit, by state and direction, and the choice of a direction for a heading.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {
class Sprite;
}

namespace Troop {

/// One direction of one state.
struct SpriteArray {
  static void Describe(Engine::Type<SpriteArray>& type);

  std::vector<std::shared_ptr<Engine::Sprite>> m_sprite_array;
};

/// One state.
struct SpriteStateArray {
  static void Describe(Engine::Type<SpriteStateArray>& type);

  std::vector<SpriteArray> m_direction;  // The five stored directions.
  float m_update_rate = 0.1f;            // Seconds a frame.
};

/// All states. The thousands of units made from one template share its table until one of them changes its own.
class SpriteSheets {
 public:
  using States = std::vector<SpriteStateArray>;

  SpriteSheets() = default;
  explicit SpriteSheets(States states) : m_states(std::make_shared<States>(std::move(states))) {}
  SpriteSheets(const SpriteSheets& other) { *this = other; }
  SpriteSheets& operator=(const SpriteSheets& other);

  /// How many directions `state` has; -1 when there is no such state.
  int DirectionCount(int state) const;
  /// Whether `state` has frames for `direction`.
  bool Has(int state, int direction) const;
  /// Both throw when there is no such sheet.
  const SpriteStateArray& State(int state) const;
  const std::vector<std::shared_ptr<Engine::Sprite>>& Frames(int state, int direction) const;

  /// A table that no other unit sees.
  const std::shared_ptr<States>& Edit();

 private:
  std::shared_ptr<States> m_states;
  bool m_edited = false;
};

/// Five directions are stored; the other three are their mirror images.
struct SpriteFacing {
  /// Degrees clockwise from north. Below -67.5 the directions are negative, and so have no sheet.
  static SpriteFacing Of(float heading);

  int full = 0;    // 0 to 7.
  int stored = 0;  // 0 to 4.
  bool mirrored = false;
  float remainder = 0;  // Degrees from the drawn direction to the heading.
};

}  // namespace Troop
