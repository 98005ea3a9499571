// What troop formations and guardians have in common: a state, a straight march, a camp and the move smoke.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "troops/description/troop_enums.h"
#include "troops/units/load_generation.h"
#include "worldmap/lod/level_detail_base.h"

namespace Troop {

class FormationBase : public WorldMap::LevelDetailBase {
 public:
  static void Describe(Engine::Type<FormationBase>& type);

  ENMU_SQUARE_STAT State() const { return m_formation_state; }
  ENMU_MATRIX_TYPE GetFormationType() const { return m_formation_type; }

  /// Also chooses the hit effect.
  void SetCamp(ENUM_FORMATION_CAMP camp);
  /// Chooses by the stored camp, not by the argument.
  void SetBeAtkEffectCamp(ENUM_FORMATION_CAMP camp);

  virtual void SetRadius(float r) = 0;
  /// Where scripts show the formation's numbers and name.
  virtual Engine::Vector3 GetShowPosition() const = 0;
  virtual void FadeIn() = 0;
  virtual void FadeOut() = 0;

  /// A unit that leaves the formation's hierarchy, to die or to move on its own, is still the formation's: it is
  /// given back with the formation's parts, unless it has given itself back before.
  void KeepStray(Engine::GameObject& unit);

 protected:
  /// Puts the root at `position`, facing `toward` unless that is the same point, and makes these the ends of the move.
  void SetCourse(Engine::Vector3 position, Engine::Vector3 toward);
  /// The same without a move.
  void Place(Engine::Vector3 position, Engine::Vector3 toward);
  void StartMove(float move_speed);
  /// One frame of the move, on unscaled time.
  void AdvanceMove();

  /// Does nothing when no smoke is named.
  void LoadSmoke(bool only_while_moving);
  void ReleaseSmoke();
  /// Gives back the strays that are still out, so that none outlives the formation, or its view.
  void ReleaseStrays();

  ENMU_SQUARE_STAT m_formation_state = ENMU_SQUARE_STAT::IDLE;
  ENMU_MATRIX_TYPE m_formation_type = ENMU_MATRIX_TYPE::COMMON;
  Engine::Vector3 m_start_pos;
  Engine::Vector3 m_target_pos;
  float m_move_timer = 0;
  float m_move_time = 0;  // 0 when there is no move
  float m_move_speed = 1;
  float m_formation_radius = 0;
  float m_square_pos_offset = 0;  // the scripts' own
  int max_row_number = 5;
  ENUM_FORMATION_CAMP m_camp = ENUM_FORMATION_CAMP::Mine;
  std::string m_beHitEffect;       // chosen for the camp Enemy
  std::string m_beHitEffectEnemy;  // chosen for the others
  std::string m_curBeHitEffect;
  std::optional<std::string> m_move_smoke_particle_str;
  Engine::Ref<Engine::GameObject> m_move_smoke;
  /// A troop formation renews it at each reset; a guardian, whose units are its map's, only at a despawn.
  LoadGeneration m_loadFrame;

 private:
  struct Stray {
    Engine::Ref<Engine::GameObject> unit;
    int64_t guid;  // of its handle when it left: once that is recycled the unit may be another formation's
  };
  std::vector<Stray> m_strays;
};

}  // namespace Troop
