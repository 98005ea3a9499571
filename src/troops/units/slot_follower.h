// What the two kinds of unit have in common: their slot, chase speed, remembered state and level-up effect.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/interned_text.h"
#include "troops/units/cell_base.h"

namespace Troop {

class SlotFollower : public CellBase {
 public:
  static void Describe(Engine::Type<SlotFollower>& type);

  /// Takes the thresholds of the graphics level.
  void OnCreate() override;
  void OnDespawn() override;

  void SetMoveSpeed(float moveSpeed) override;
  void SetSpriteLoigicalState(ENMU_SPRITE_STATE state) override { m_cur_sprite_logical_state = state; }

  Engine::Ref<CellClone> Dummy() const { return m_dummy; }
  MOVE_STATE MoveState() const { return m_move_state; }
  float ChaseSpeed() const { return m_chase_move_speed_real; }

 protected:
  /// Nearer to its slot than this, a unit has arrived.
  static constexpr float kArrivalDistance = 0.001f;

  /// These throw when there is no slot.
  Engine::Transform& Slot() const;
  Engine::Vector3 WayToSlot() const;
  void StandOnSlot();
  /// Only while the slot is active and enabled.
  void LeaveSlot();
  /// For the scene's root, keeping the world pose. The formation that it leaves gives it back when it goes.
  void LeaveHierarchy();

  void AttachLevelupEffect(const std::string& path);
  /// An effect gives itself back when it ends, and may be another unit's by now: it is ours while it is our child.
  static bool IsAttached(const Engine::Ref<Engine::GameObject>& effect, const Engine::Transform& holder);
  static void ReleaseAttached(Engine::Ref<Engine::GameObject>& effect, const Engine::Transform& holder);

  float m_chase_move_speed_real = 1;  // world units a second
  float m_chase_move_speed = 1.5f;    // times the owner's speed
  float m_real_chase_move_speed_lower_limit = 1;
  float m_chase_rot_speed = 20;  // degrees a second
  Engine::Vector2 m_current_unit_direction;
  Engine::Ref<CellClone> m_dummy;
  Engine::Ref<Engine::GameObject> m_levelup_effect;
  LoadGeneration m_effect_loads;  // ends with each despawn
  Engine::InternedText m_die_particle;
  std::optional<std::vector<float>> m_graph_mid_lod_array;
  std::optional<std::vector<float>> m_graph_high_lod_array;
  // Last, as every frame reads these together with the first fields of a subclass.
  MOVE_STATE m_move_state = MOVE_STATE::STATIC;
  ENMU_SPRITE_STATE m_cur_sprite_logical_state = ENMU_SPRITE_STATE::MOVE;
  bool m_isMoveAtk = false;
  bool m_isRotating = false;
};

}  // namespace Troop
