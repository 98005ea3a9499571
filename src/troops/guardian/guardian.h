// A formation whose shape is drawn by hand, around a beast that carries its hero.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "troops/description/formation_info.h"
#include "troops/formation/formation_base.h"
#include "troops/units/cell_base.h"

namespace Troop {

class GuardianFormationMap;

/// Takes the orders; its slots and units are those of the `GuardianFormationMap` beside it. Unlike a troop formation's,
/// its positions are points (x, z) of the ground, and its failures reach the script.
class Guardian : public FormationBase {
 public:
  static void Describe(Engine::Type<Guardian>& type);

  /// The rounds of hit effects that it shows in front of itself while it fights. Times are milliseconds.
  struct AtkEffectParam {
    static void Describe(Engine::Type<AtkEffectParam>& type);

    float disMin = 0;  // beyond the formation's radius
    float disMax = 0;
    float width = 0;
    float roundTrigger = 1;  // the chance that a round shows anything
    int roundInterval = 500;
    int roundMin = 3;
    int roundMax = 5;
    int singleIntervalMin = 50;
    int singleIntervalMax = 100;
  };

  Guardian() { m_move_smoke_particle_str.emplace(); }

  /// Every authored slot gets its unit; the text decides only the hero, and later the losses.
  void InitFormation(std::string_view formation_info, Engine::Color unit_color);
  void InitPoisition(Engine::Vector2 current_pos, Engine::Vector2 target_pos);
  void SetState(ENMU_SQUARE_STAT state, Engine::Vector2 current_pos, Engine::Vector2 target_pos, float move_speed);
  void SetFormationInfo(std::string_view formation_info);
  void ChangeUnitMoveState(CellBase::MOVE_STATE state, bool isMoveAtk);
  void TriggerSkill();

  void SetRadius(float r) override;
  Engine::Vector3 GetShowPosition() const override { return GetTransform().Position(); }
  void FadeIn() override;
  /// The beast dies here, and the hero is not faded.
  void FadeOut() override;

  void Update() override;
  void UpdateLod() override;
  void UpdateLodNow();
  /// A parked guardian stays registered with the level-of-detail hub.
  void OnSpawn() override;
  void OnDespawn() override;
  void OnDestroy() override;

 private:
  struct AtkSingleEffect {
    float dis;
    float width;
    float delay;
  };

  GuardianFormationMap& Map();
  void ParseFormationData(std::string_view formation_info);

  void ChangeState(ENMU_SQUARE_STAT state, float move_speed, bool isMoveAtk);
  void ChaseAt(float move_speed);
  void SetUnitLogicalState(ENMU_SQUARE_STAT state);
  void TurnWithinLayout(Engine::Vector3 position, Engine::Vector3 toward);

  void UpdateHitRounds();
  void StartPause();
  void StartRound();
  void ShowHitEffect(AtkSingleEffect effect);

  float m_set_around_speed_factor = 0.9f;
  AtkEffectParam m_atk_effect_param;
  std::string m_movableStr = "moved";  // the scripts' own
  bool m_atk_effect_launch = false;
  float m_atk_effect_dur_time = 0;  // left of this round; 0 between rounds
  float m_atk_effect_next_round_interval = 0;
  bool m_atk_effect_this_round_trigger = true;
  std::vector<AtkSingleEffect> m_atk_effect_array;
  Engine::Ref<GuardianFormationMap> m_gfm;
  SquareInfo m_squareInfo;
  std::vector<int> m_heros;
  bool m_lastMoveAtk = false;
  ENMU_SQUARE_STAT m_curState = ENMU_SQUARE_STAT::IDLE;  // the last that the units were given
};

}  // namespace Troop
