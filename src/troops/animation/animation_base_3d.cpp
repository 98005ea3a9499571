/*
 * Drives a 3D model's animator from the unit's state. `SetState` passes on changes only, and
 * `UpdateAnimation` turns a state into animator parameters. While the attack parameter is set,
 * `Update` counts time and fires at intervals, with the projectile following shortly after in a
 * routine. Death plays its effect, waits, and recycles the object; `OnDespawn` clears the state
 * and rebinds the animator for the next use.
 */
#include "troops/animation/animation_base_3d.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "framework/host/globals.h"
#include "troops/animation/shot.h"
#include "troops/sockets/rpg_model_component.h"
#include "troops/units/cell.h"

namespace Troop {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr std::string_view kRun = "isRun";
constexpr std::string_view kIdleVariant = "idlerandow";
constexpr int kIdleVariants = 3;
constexpr int kAttackVariants = 3;
constexpr int kDeathVariants = 2;
constexpr float kShotDelay = 0.05f;
constexpr float kDeathSeconds = 2;

// Variants are numbered from 1, so a count of 3 gives 1, 2 or 3; the 1 is added because the range
// leaves out its upper end.
int DrawVariant(int count) { return Engine::Random::Range(1, count + 1); }

}  // namespace

void AnimationBase3D::OnCreate() {
  if (!m_animator) m_animator = GetComponent<Engine::Animator>();
  m_cell = GetComponent<Cell>();
}

void AnimationBase3D::OnDespawn() {
  // `NUMBER` has no case in `UpdateAnimation`, so the first real state after a respawn counts as a
  // change and is applied.
  m_state = ENMU_SQUARE_STAT::NUMBER;
  // An empty name makes the next fight draw a new attack variant. The idle variant is not reset
  // and stays with the model.
  m_attackParameter.clear();
  RequireAnimator().Rebind();
}

Engine::Animator& AnimationBase3D::RequireAnimator() const { return Engine::Require(m_animator, "m_animator"); }

void AnimationBase3D::SetState(ENMU_SQUARE_STAT state) {
  // The new state is stored before it is applied. A direct call to `UpdateAnimation` applies a
  // state even when it is current, and leaves `m_state` alone.
  if (std::exchange(m_state, state) != state) UpdateAnimation(state);
}

void AnimationBase3D::UpdateAnimation(ENMU_SQUARE_STAT state) {
  switch (state) {
    case ENMU_SQUARE_STAT::IDLE:
      if (m_idleVariant == kNotDrawn) m_idleVariant = DrawVariant(kIdleVariants);
      // The attack flag is a separate animator parameter, so leaving a fight has to clear it
      // explicitly.
      StopAttack();
      RequireAnimator().SetBool(kRun, false);
      RequireAnimator().SetInteger(kIdleVariant, m_idleVariant);
      break;
    case ENMU_SQUARE_STAT::MOVE:
      StopAttack();
      RequireAnimator().SetInteger(kIdleVariant, 1);
      RequireAnimator().SetBool(kRun, true);
      break;
    case ENMU_SQUARE_STAT::FIGHT:
      // The name outlives the fight, so a model that stops and fights again uses the same attack
      // until it is despawned.
      if (m_attackParameter.empty()) m_attackParameter = fmt::format("attack{0}", DrawVariant(kAttackVariants));
      RequireAnimator().SetBool(kRun, false);
      RequireAnimator().SetInteger(kIdleVariant, 1);
      RequireAnimator().SetBool(m_attackParameter, true);
      break;
    case ENMU_SQUARE_STAT::DEAD:
      Die();
      break;
    default:
      break;
  }
}

void AnimationBase3D::StopAttack() const {
  // Empty means the model has not fought since it was created or last despawned, and there is no
  // flag to clear.
  if (!m_attackParameter.empty()) RequireAnimator().SetBool(m_attackParameter, false);
}

void AnimationBase3D::Die() {
  StopAttack();
  RequireAnimator().SetBool(fmt::format("Dead{0}", DrawVariant(kDeathVariants)), true);
  PlayDeadParticle();
  // An inactive model skips the wait and is recycled at once.
  if (GetGameObject().ActiveInHierarchy()) {
    StartRoutine(DeathRoutine());
  } else {
    RecycleInstance(Engine::Ref(&GetGameObject()));
  }
}

Engine::Routine AnimationBase3D::DeathRoutine() {
  co_await Engine::WaitSeconds(kDeathSeconds);
  // Caught here so that a failed recycle is logged and does not escape from the routine.
  try {
    RecycleInstance(Engine::Ref(&GetGameObject()));
  } catch (const std::exception& error) {
    Engine::Log::Error("------PlayDeadComplete------->>>>ex.Message:{}", error.what());
  }
}

void AnimationBase3D::Update() {
  StepAttack();
  if (const auto globals = Framework::Globals::Instance(); globals && globals->DebugMode()) ObeyDebugKeys();
}

void AnimationBase3D::StepAttack() {
  // The animator's own flag decides whether the model is attacking, so shots stop as soon as
  // `StopAttack` clears it. The time already counted is kept for the next fight.
  if (m_attackParameter.empty() || !RequireAnimator().GetBool(m_attackParameter)) return;
  m_sinceShot += Engine::Time::Delta();
  if (!(m_sinceShot > m_atkInterval)) return;
  // The overshoot is dropped: with an interval of 1 and 0.3 seconds a frame, shots come every 1.2
  // seconds.
  m_sinceShot = 0;
  RequireAnimator().SetBool("Fire", true);
  StartRoutine(ShotRoutine());
}

Engine::Routine AnimationBase3D::ShotRoutine() {
  co_await Engine::WaitSeconds(kShotDelay);
  // A melee model has no projectile.
  if (m_target && !m_attach_particle_path.empty()) {
    PlayShotEffect(m_target->GetTransform().Position(), m_attach_particle_path, 0);
  }
}

void AnimationBase3D::ObeyDebugKeys() {
  using Engine::KeyCode;
  using enum ENMU_SQUARE_STAT;
  for (const auto& [key, state] :
       {std::pair{KeyCode::Q, IDLE}, {KeyCode::W, MOVE}, {KeyCode::E, FIGHT}, {KeyCode::R, DEAD}}) {
    // With several keys pressed in one frame the first in the list wins, and A is looked at only
    // when none of them was.
    if (Engine::Input::GetKeyDown(key)) return SetState(state);
  }
  if (Engine::Input::GetKeyDown(KeyCode::A)) OnDespawn();
}

Vector3 AnimationBase3D::SocketPosition(std::string_view socket, Vector3 otherwise) const {
  const Engine::Ref<Engine::Transform> found = m_modelEffect ? m_modelEffect->GetByName(socket) : nullptr;
  return found ? found->Position() : otherwise;
}

void AnimationBase3D::PlayShotEffect(Vector3 targetPos, const std::string& effectPath, float radius) {
  // The target position is fixed at the call, while the muzzle is read once the projectile is
  // there, so the shot leaves from where the model then stands.
  LoadInstance(effectPath, {this, [=](AnimationBase3D& self, GameObject& projectile) {
                              const Vector3 muzzle = self.SocketPosition("BulletRoot", self.GetTransform().Position());
                              Launch(projectile, {muzzle, targetPos, radius}, self.m_cell);
                            }});
}

void AnimationBase3D::PlayMpFull() {
  if (m_mp_full_particle.empty()) return;
  LoadInstance(m_mp_full_particle, {this, [](AnimationBase3D& self, GameObject& effect) {
                                      effect.GetTransform().SetPosition(self.GetTransform().Position());
                                    }});
}

void AnimationBase3D::PlayDeadParticle() {
  if (m_die_particle.empty()) return;
  // The place of death is captured now as the fallback, because the model may have moved by the
  // time the effect is there. `PlayMpFull` instead uses the position at that later moment.
  LoadInstance(m_die_particle, {this, [fell_at = GetTransform().Position()](AnimationBase3D& self, GameObject& effect) {
                                  effect.GetTransform().SetPosition(self.SocketPosition("FX_Head", fell_at));
                                }});
}

void AnimationBase3D::Describe(Engine::Type<AnimationBase3D>& type) {
  using Engine::kVisibleToLua;
  using Self = AnimationBase3D;
  using enum AttackType;
  using enum DeadType;
  type.Field("m_animator", &Self::m_animator, kVisibleToLua)
      .Field("m_modelEffect", &Self::m_modelEffect, kVisibleToLua)
      .Field("m_attach_particle_path", &Self::m_attach_particle_path, kVisibleToLua)
      .Field("m_mp_full_particle", &Self::m_mp_full_particle, kVisibleToLua)
      .Field("m_die_particle", &Self::m_die_particle, kVisibleToLua)
      .Field("m_atkType", &Self::m_atkType, kVisibleToLua)
      .Field("m_dieType", &Self::m_dieType, kVisibleToLua)
      .Field("m_atkInterval", &Self::m_atkInterval)
      .Method("FadeIn", &Self::FadeIn)
      .Method("Fadeout", &Self::Fadeout)
      .Method("OnDespawn", &Self::OnDespawn)
      .Method("OnSpawn", &Self::OnSpawn)
      .Method("PlayDeadParticle", &Self::PlayDeadParticle)
      .Method("PlayMpFull", &Self::PlayMpFull)
      .Method("PlayShotEffect", &Self::PlayShotEffect, {0})
      .Method("PlaySkill", &Self::PlaySkill, {0})
      .Method("SetDirection", &Self::SetDirection)
      .Method("SetState", &Self::SetState)
      .Method("SetTarget", &Self::SetTarget)
      .Method("UpdateAnimation", &Self::UpdateAnimation)
      .Enum<AttackType>("AttackType", {{"StandAtk", StandAtk}, {"SquatAtk", SquatAtk}, {"ProstrateAtk", ProstrateAtk}})
      .Enum<DeadType>("DeadType", {{"FallGround", FallGround}, {"BlowUp", BlowUp}});
}

}  // namespace Troop
