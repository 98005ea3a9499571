/*
 * Decides when a sprite unit may shoot, and loads and launches its projectiles. Loading may
 * outlast the call, so the callbacks read the muzzle, and for aimed shots the target, when the
 * projectile arrives.
 */
#include "troops/animation/shooting_animation.h"

#include "troops/animation/shot.h"
#include "troops/units/cell.h"
#include "troops/units/cell_clone.h"

namespace Troop {
namespace {

constexpr int kFarthestViewWithShots = 3;

}  // namespace

void ShootingAnimation::OnDisable() {
  // A unit that is enabled again must be given a target anew before it shoots.
  m_target = nullptr;
  AnimationBase::OnDisable();
}

bool ShootingAnimation::MayShoot() const {
  return m_target && curMapViewLevel <= kFarthestViewWithShots && !IsCrowded() && Unit() && Unit()->Dummy();
}

bool ShootingAnimation::StepToShot() {
  const int before = CurFrame();
  AnimationBase::StepFrame();
  // With trigger frame 5, the steps 4 to 5 and 5 to 6 both pass, and 6 to 7 does not. Comparing
  // both ends also catches a step that jumps over the trigger frame.
  return before <= m_attach_particle_trigger_frame && m_attach_particle_trigger_frame <= CurFrame() && IsAttacking() &&
         MayShoot();
}

void ShootingAnimation::ShootAtTarget() {
  if (m_attach_particle_path.empty()) return;  // said once, when the animator was made
  LoadInstance(
      m_attach_particle_path,
      {this, [](ShootingAnimation& self, Engine::GameObject& projectile) {
         // The target may have been cleared during the load; the projectile then goes back unused.
         if (self.m_target) {
           Launch(projectile, {self.Mount(projectile), self.m_target->GetTransform().Position(), {}}, self.Unit());
         } else {
           RecycleInstance(Engine::Ref(&projectile));
         }
       }});
}

void ShootingAnimation::ShootAt(Engine::Vector3 target_position, const std::string& path, float radius) {
  LoadInstance(path, {this, [=](ShootingAnimation& self, Engine::GameObject& projectile) {
                        Launch(projectile, {self.FirePosition(), target_position, radius}, self.Unit());
                      }});
}

Engine::Vector3 ShootingAnimation::FirePosition() const {
  const int direction = CurFullDirection();
  // A direction without an offset fires from the unit's own position.
  const bool has_offset = direction >= 0 && direction < std::ssize(m_fire_offset);
  return GetTransform().Position() + (has_offset ? OnGround(m_fire_offset[direction].XZ()) : Engine::Vector3{});
}

}  // namespace Troop
