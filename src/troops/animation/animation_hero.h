// The animator of heroes: an archer's shot, a skill animation now and then, and the effects that scripts order.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/timers.h"
#include "troops/animation/shooting_animation.h"

namespace Troop {

class AnimationHero : public ShootingAnimation {
 public:
  static void Describe(Engine::Type<AnimationHero>& type);

  /// A run of frames, both ends included, of one state's sheet; state -1 shows nothing new for as long.
  struct SkillAniParamItem {
    static void Describe(Engine::Type<SkillAniParamItem>& type);

    int m_state = 0;
    int m_start_frame = 0;
    int m_end_frame = 0;
  };

  /// `radius` is that of the hit effect.
  void PlaySkill(Engine::Vector3 pos, const std::string& effect, float radius) { PlayShotEffect(pos, effect, radius); }
  void PlayShotEffect(Engine::Vector3 targetPos, const std::string& effectPath, float radius);
  void PlayMpFull();

  /// The charge effect appears at `pos`; the zero vector stands for the unit's own position.
  void StartSkillAni(Engine::Vector3 pos);
  void CancelSkillFocoDelayTimer();

 protected:
  void StepFrame() override;

 private:
  static constexpr int kNone = -1;

  void ScheduleSkill();
  void StepSkill();
  void LoadSkillEffect(const std::string& path, Engine::Vector3 AnimationHero::*position);

  std::vector<SkillAniParamItem> m_skillAniParam;
  int m_skillAniChargeFrame = 0;  // The step of the skill animation that brings the charge effect.
  std::string m_skillAniChargeEffectName;
  std::string m_mp_full_particle;
  float m_skillIntervalMin = 0;  // Seconds of real time.
  float m_skillIntervalMax = 0;  // 0 switches skill animations off.
  std::string m_skillFocoEffectName;
  float m_skillFocoDelayTime = 0;  // Milliseconds.

  int m_segment = kNone;
  int64_t m_segmentFrame = kNone;
  int m_skillSteps = 0;
  double m_nextSkillTime = kNone;
  Engine::Vector3 m_skillPosition;
  Engine::Vector3 m_focusPosition;
  float m_skillHeading = 0;
  Engine::TimerId m_focusTimer = Engine::TimerId::None;
};

}  // namespace Troop
