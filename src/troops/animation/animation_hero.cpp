/*
 * Plays skill animations over a unit's ordinary sprite animation and fires its projectiles. On a
 * frame step a running skill takes precedence: the ordinary animation then stands still and
 * launches nothing. Skills start at random times during FIGHT, or when StartSkillAni is called
 * directly. That call stores the positions and the heading, which the effects read later, once
 * they have loaded. The segments then run in order until the index returns to kNone.
 */
#include "troops/animation/animation_hero.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "troops/animation/shot.h"
#include "troops/units/cell.h"
#include "troops/units/cell_clone.h"

namespace Troop {

using Engine::GameObject;
using Engine::Vector3;

void AnimationHero::PlayShotEffect(Vector3 targetPos, const std::string& effectPath, float radius) {
  ShootAt(targetPos, effectPath, radius);
}

void AnimationHero::PlayMpFull() {
  if (m_mp_full_particle.empty()) return;
  LoadInstance(m_mp_full_particle, {this, [](AnimationHero& self, GameObject& effect) {
                                      effect.GetTransform().SetPosition(self.FirePosition());
                                    }});
}

void AnimationHero::StepFrame() {
  ScheduleSkill();
  // In a crowded view the skill is frozen rather than ended: the ordinary animation steps instead,
  // and the skill resumes at the same frame later.
  if (m_segment != kNone && !m_skillAniParam.empty() && !IsCrowded()) {
    StepSkill();
  } else if (StepToShot()) {
    // The 0 is passed on as a given radius, so it replaces the projectile's own hit radius.
    PlayShotEffect(m_target->GetTransform().Position(), m_attach_particle_path, 0);
  }
}

// The first call in FIGHT just draws a time, so a fight does not open with a skill. With a range
// of 3 to 5 and a fight entered at 100, the first skill comes between 103 and 105. Leaving FIGHT
// drops the appointment but does not stop a skill already running.
void AnimationHero::ScheduleSkill() {
  if (CurState() != ENMU_SPRITE_STATE::FIGHT || m_skillIntervalMax == 0) {
    m_nextSkillTime = kNone;
    return;
  }
  const double now = Engine::Time::Real();
  const bool scheduled = m_nextSkillTime >= 0;
  if (scheduled && now <= m_nextSkillTime) return;
  m_nextSkillTime = now + Engine::Random::Range(m_skillIntervalMin, m_skillIntervalMax);
  if (scheduled) StartSkillAni({});
}

void AnimationHero::StartSkillAni(Vector3 pos) {
  m_segment = 0;
  m_segmentFrame = kNone;
  m_skillSteps = 0;
  m_focusPosition = GetTransform().Position();
  m_skillPosition = pos == Vector3{} ? m_focusPosition : pos;
  m_skillHeading = Unit()->Dummy()->GetTransform().EulerAngles().y;
  // Without this, a skill restarted within the delay would show the focus effect twice.
  CancelSkillFocoDelayTimer();
  if (m_skillFocoEffectName.empty()) return;
  m_focusTimer = Engine::Timers::After(
      m_skillFocoDelayTime / 1000, {this, [](AnimationHero& self) {
                                      // The timer has fired, so its id is forgotten before a later
                                      // cancel can use it.
                                      self.m_focusTimer = Engine::TimerId::None;
                                      self.LoadSkillEffect(self.m_skillFocoEffectName, &AnimationHero::m_focusPosition);
                                    }});
}

void AnimationHero::CancelSkillFocoDelayTimer() {
  Engine::Timers::Cancel(std::exchange(m_focusTimer, Engine::TimerId::None));
}

void AnimationHero::StepSkill() {
  const SkillAniParamItem& segment = Engine::At(m_skillAniParam, m_segment);
  // A segment from 4 to 6 shows 4, 5 and 6 on three steps; a fourth step closes it and shows
  // nothing new.
  m_segmentFrame = m_segmentFrame == kNone ? segment.m_start_frame : m_segmentFrame + 1;
  if (m_segmentFrame > segment.m_end_frame) {
    m_segmentFrame = kNone;
    if (++m_segment == std::ssize(m_skillAniParam)) m_segment = kNone;
  } else if (segment.m_state != kNone) {
    Show(segment.m_state, CurDirection(), static_cast<int>(m_segmentFrame));
  }
  // Steps count from 0 across all segments, closing steps included. After a first segment from 4
  // to 6, step 3 is its closing step and step 4 is the first frame of the next segment.
  if (m_skillSteps++ == m_skillAniChargeFrame && !m_skillAniChargeEffectName.empty()) {
    LoadSkillEffect(m_skillAniChargeEffectName, &AnimationHero::m_skillPosition);
  }
}

// Takes a pointer to the member, not its value, so a skill restarted during the load puts the
// effect at the new position.
void AnimationHero::LoadSkillEffect(const std::string& path, Vector3 AnimationHero::*position) {
  LoadInstance(path, {this, [position](AnimationHero& self, GameObject& effect) {
                        Place(effect, self.*position, self.m_skillHeading);
                      }});
}

void AnimationHero::SkillAniParamItem::Describe(Engine::Type<SkillAniParamItem>& type) {
  type.Field("m_state", &SkillAniParamItem::m_state)
      .Field("m_start_frame", &SkillAniParamItem::m_start_frame)
      .Field("m_end_frame", &SkillAniParamItem::m_end_frame);
}

void AnimationHero::Describe(Engine::Type<AnimationHero>& type) {
  type.Field("m_skillAniParam", &AnimationHero::m_skillAniParam)
      .Field("m_skillAniChargeFrame", &AnimationHero::m_skillAniChargeFrame)
      .Field("m_skillAniChargeEffectName", &AnimationHero::m_skillAniChargeEffectName)
      .Field("m_mp_full_particle", &AnimationHero::m_mp_full_particle)
      .Field("m_skillIntervalMin", &AnimationHero::m_skillIntervalMin)
      .Field("m_skillIntervalMax", &AnimationHero::m_skillIntervalMax)
      .Field("m_skillFocoEffectName", &AnimationHero::m_skillFocoEffectName)
      .Field("m_skillFocoDelayTime", &AnimationHero::m_skillFocoDelayTime)
      .Nested<SkillAniParamItem>("SkillAniParamItem");
}

}  // namespace Troop
