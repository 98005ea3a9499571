// A figure of the city: an invisible carrier that walks one straight segment at a time, with a sprite unit in tow.
#pragma once

#include <vector>

#include "content/resources/pool_item.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "troops/animation/sprite_state.h"

namespace Troop {
class AnimationBase;
class CellBase;
class CellClone;
}  // namespace Troop

namespace CityLife {

/// It decides nothing: Lua or a state machine orders each segment. Points are world (x, z). Whatever needs the unit
/// throws before `InitCitizen` and after the figure has been given back.
class People : public Engine::Behaviour, public Tolvane::IPoolItem {
 public:
  using Vector2 = Engine::Vector2;

  /// MOVE, RUN and CARRY walk; the others stand. DEAD gives the figure back.
  enum class ENMU_CITIZEN_STAT { IDLE, MOVE, FIGHT, RUN, WORK, CARRY, BUILD, FIREFIGHTING, HIDE, DEAD, NUMBER };
  /// An index into `m_resource_icon`.
  enum class ENMU_CARRY_RESOURCE_TYPE { FOOD, WOOD, STONE, GOLD, BUCKET, NONE, NUM };

  static void Describe(Engine::Type<People>& type);

  /// Takes over the unit, and gives it back to the resource manager with itself.
  void InitCitizen(Engine::GameObject& unit, Engine::Color color);

  /// Stands at `current`, facing `target`, and in a walking state sets off for it. A standing state does not end a
  /// running segment, so `IsStop` stays false.
  void SetState(ENMU_CITIZEN_STAT state, Vector2 current, Vector2 target, float speed, ENMU_CARRY_RESOURCE_TYPE carry);
  bool IsStop() const { return m_move_time <= 0; }
  /// Restarts the segment from where the figure stands, with the unit resting on it.
  void ResetUnitPos();

  /// A load shows again only with the next `SetState`.
  void SetUnitActive(bool active);
  void SetUnitFootprintsActive(bool active);
  static Troop::ENMU_SPRITE_STATE GetUnitSpriteState(ENMU_CITIZEN_STAT state);

  /// Gives the figure and its unit back at once.
  void FadeOut();

  void Update() override;
  void OnSpawn() override {}
  void OnDespawn() override;

  /// The route that a plain citizen paces.
  std::vector<Vector2> WorldPaths;
  std::vector<Engine::Ref<Engine::GameObject>> m_resource_icon;
  Engine::Ref<Engine::GameObject> m_footprint_gameobject;
  ENMU_CITIZEN_STAT m_state = ENMU_CITIZEN_STAT::IDLE;

 private:
  static constexpr float carry_resoruce_forward_offset = 0.03f;
  static constexpr float carry_resoruce_up_offset = 0.088f;

  Troop::CellBase& Unit() const;
  Troop::AnimationBase& Animator() const;
  void OrderUnit(ENMU_CITIZEN_STAT state, float speed);
  void StartSegment();
  void PlaceAt(Vector2 point) const;
  void ShowLoad(ENMU_CARRY_RESOURCE_TYPE carry) const;
  void RequestParticles() const;
  void GiveBack() const;

  Vector2 m_start_pos;
  Vector2 m_target_pos;
  float m_move_timer = 0;
  float m_move_time = 0;  // seconds that the segment takes; 0 when none runs
  float m_move_speed = 1;
  bool m_has_footprints = true;
  bool m_citizen_active = true;
  Engine::Ref<Troop::CellClone> m_unit_dummy;
  Engine::Ref<Troop::CellBase> m_unit;
};

using CitizenState = People::ENMU_CITIZEN_STAT;
using Load = People::ENMU_CARRY_RESOURCE_TYPE;

}  // namespace CityLife
