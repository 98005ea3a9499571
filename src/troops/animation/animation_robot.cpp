/*
 * Fires at the target after random pauses while the unit is in its trigger state, and keeps the
 * move and idle effects in step with state and heading. Shots at the target start from Mount,
 * which hangs them under the airship if there is one; OnDespawn later collects them there. Shots
 * ordered through PlayShotEffect start at the plain fire position and are not attached.
 */
#include "troops/animation/animation_robot.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "troops/units/load_generation.h"

namespace Troop {
namespace {

using Engine::Vector3;

constexpr const char* kStockShell = "Assets/Arts/Effect/Prefabs/combat_2008_2.prefab";

}  // namespace

void AnimationRobot::OnCreate() {
  FindUnit();
  DrawPause();
}

void AnimationRobot::OnDespawn() {
  if (!airship) return;
  // The airship's own parts were never loaded, so they stay.
  for (const auto& child : airship->GetTransform().CopyChildren()) RecycleInstance(child);
}

void AnimationRobot::DrawPause() { nextShootRage = Engine::Random::Range(shootRateMin, shootRateMax); }

void AnimationRobot::SetState(ENMU_SPRITE_STATE state, int start_frame, bool loop) {
  // The base goes first, since ChangeMoveEffect reads the state back through CurState.
  AnimationBase::SetState(state, start_frame, loop);
  ChangeMoveEffect();
}

void AnimationRobot::ChangeMoveEffect() const {
  const bool moving = CurState() == ENMU_SPRITE_STATE::MOVE;
  if (moveEffect) moveEffect->SetActive(moving);
  if (idleEffect) idleEffect->SetActive(!moving);
}

void AnimationRobot::SetDirection(float direction, bool rotate_sprite) {
  AnimationBase::SetDirection(direction, rotate_sprite);
  const int index = CurFullDirection();
  // A negative direction has no entry. A list that is too short for the direction leaves that part
  // of the effect's pose as it was.
  if (!moveEffect || index < 0) return;
  if (index < std::ssize(moveEffectOffset)) moveEffect->GetTransform().SetLocalPosition(moveEffectOffset[index]);
  if (index < std::ssize(moveEffectAngle)) moveEffect->GetTransform().SetLocalEulerAngles(moveEffectAngle[index]);
}

void AnimationRobot::PlayShotEffect(Vector3 targetPos, const std::string& effectPath, float radius) {
  if (!effectPath.empty()) return ShootAt(targetPos, effectPath, radius);
  if (RequireFixedAsset(kStockShell, "the projectile that an airship's skill shot fires when its script names none")) {
    ShootAt(targetPos, kStockShell, radius);
  }
}

void AnimationRobot::StepFrame() {
  AnimationBase::StepFrame();
  if (static_cast<int>(CurState()) != m_attach_particle_trigger_state || !MayShoot()) return;
  const double now = Engine::Time::Real();
  // The pause runs on even while shooting is not allowed, so an overdue shot leaves on the first
  // step that permits it. With a shot at 20.0 and a pause of 1.4, the next one is due at 21.4.
  if (now - lastShootTime < nextShootRage) return;
  lastShootTime = now;
  DrawPause();
  ShootAtTarget();
}

Vector3 AnimationRobot::Mount(Engine::GameObject& projectile) {
  Vector3 muzzle = FirePosition();
  if (airship) {
    // With the fire position at height 0, the airship at 5 and airshipHeight 2, the muzzle is at
    // 3. Launch sets the world position after the parent has been changed, so the order here does
    // no harm.
    muzzle.y += airship->GetTransform().Position().y - airshipHeight;
    projectile.GetTransform().SetParent(airship->GetTransform());
  }
  return muzzle;
}

void AnimationRobot::Describe(Engine::Type<AnimationRobot>& type) {
  type.Field("moveEffect", &AnimationRobot::moveEffect)
      .Field("idleEffect", &AnimationRobot::idleEffect)
      .Field("moveEffectOffset", &AnimationRobot::moveEffectOffset)
      .Field("moveEffectAngle", &AnimationRobot::moveEffectAngle)
      .Field("airship", &AnimationRobot::airship)
      .Field("airshipHeight", &AnimationRobot::airshipHeight)
      .Field("shootRateMin", &AnimationRobot::shootRateMin)
      .Field("shootRateMax", &AnimationRobot::shootRateMax)
      .Field("nextShootRage", &AnimationRobot::nextShootRage)
      .Field("lastShootTime", &AnimationRobot::lastShootTime);
}

}  // namespace Troop
