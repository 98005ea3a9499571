// The parts of a town as the map shows it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {
class BoxCollider;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace WorldMap {

/// An ornament with one of sixteen looks.
class TownAdorning : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TownAdorning>& type);

  static constexpr int kLooks = 16;

  /// Any other index does nothing. The mask shows when the object's `MaskSprite` next applies it.
  void SetIndex(int index) const;

  std::array<std::shared_ptr<Engine::Sprite>, kLooks> m_sprite;
  std::array<std::shared_ptr<Engine::Sprite>, kLooks> m_sprite_mask;
};

class TownBuilding : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TownBuilding>& type);

  void EnableUpgrade(bool enable) const;
  /// Lifts the colliders to that local height, which decides which building a tap hits first.
  void SetColliderOrder(float y) const;
  /// Hands the owner's colour to the sprites' shader as "_Color_1", and leaves their own colour white.
  void SetColor(Engine::Color c) const;

  Engine::Ref<Engine::GameObject> upgradeIcon;
  std::vector<Engine::Ref<Engine::BoxCollider>> colliders;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> colorSprites;
};

/// The floor under the town centre, which differs between the city view and the map.
class TownCenterFloor : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TownCenterFloor>& type);

  enum class State { None, City, Map };

  void SetState(State state);

  Engine::Ref<Engine::GameObject> city;
  Engine::Ref<Engine::GameObject> map;

 private:
  State m_cur_state = State::None;
};

}  // namespace WorldMap
