// What formations and city figures know of a unit: a soldier that follows a slot dummy.
#pragma once

#include <string>

#include "engine/base/interned_text.h"
#include "troops/animation/sprite_state.h"
#include "troops/units/load_generation.h"
#include "worldmap/lod/level_detail_base.h"

namespace Troop {

class CellClone;

/// Every operation does nothing here; `Cell` and `CellNoTex` are the units.
class CellBase : public WorldMap::LevelDetailBase {
 public:
  static void Describe(Engine::Type<CellBase>& type);

  enum class MOVE_STATE {
    STATIC,      // rests on its slot and moves with it
    CHASE,       // steps toward its slot until it arrives
    UNBOUND,     // ignores every order until the next `InitDummy`
    NUMBER = 4,  // only an order: settles a unit that still follows its slot after a move-attack
  };

  enum class CHASE_MODE {
    ROTATE_SPRITE,  // travel and facing turn at a limited rate
    ORIGIN_SPRITE,  // straight at the slot
    ORIGIN_MODEL,
  };

  /// Belongs to the slot from now on, without moving.
  virtual void SetDummy(Engine::Ref<CellClone> /*dummy*/) {}
  /// Belongs to the slot and rests on it, even after UNBOUND.
  virtual void InitDummy(Engine::Ref<CellClone> /*dummy*/) {}
  /// The chase speed itself, in world units a second.
  virtual void SetMoveSpeedForce(float /*moveSpeed*/) {}
  /// The owner's speed, from which the unit derives a chase speed that is higher.
  virtual void SetMoveSpeed(float /*moveSpeed*/) {}
  /// No unit uses the two delay values; pass 0 and 1, or call `Order`.
  virtual void ChangeMoveState(MOVE_STATE /*state*/, bool /*isMoveAtk*/, float /*delay_chase_time*/,
                               float /*delay_chase_speed*/) {}
  /// Remembers what to show whenever the unit comes to rest; it shows nothing by itself.
  virtual void SetSpriteLoigicalState(ENMU_SPRITE_STATE /*state*/) {}
  virtual void PlayDeadParticle() {}
  /// At most one is attached at a time.
  virtual void SetLevelupEffect(const std::string& /*effectName*/) {}
  virtual void FadeIn() {}
  virtual void FadeOut() {}
  virtual void SetChaseMode(CHASE_MODE /*chase_mode*/) {}
  /// Plays the state once, then the remembered one.
  virtual void PlaySpriteAniOnce(ENMU_SPRITE_STATE /*state*/) {}
  virtual void SetAttackTarget(Engine::Ref<Engine::GameObject> /*cell*/) {}
  /// The owner forgets the unit afterwards: a `Cell` gives itself back, perhaps inside this call.
  virtual void Die() {}
  virtual bool Is3DModel() const { return false; }

  void Order(MOVE_STATE state, bool isMoveAtk = false) { ChangeMoveState(state, isMoveAtk, 0, 1); }

  int& unitType() { return m_unit_type; }
  Engine::InternedText& cloneToPrefab() { return m_clone_to_prefab; }

  /// The formation's attack phase, in which animators show attack frames and shoot.
  bool isAttackState = false;

 protected:
  int m_unit_type = -1;
  Engine::InternedText m_clone_to_prefab;
};

}  // namespace Troop
