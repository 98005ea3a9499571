// What the sprite animators that launch projectiles have in common.
#pragma once

#include <string>

#include "troops/animation/animation_base.h"
#include "troops/animation/archery.h"

namespace Troop {

class ShootingAnimation : public AnimationBase, public IArchery {
 public:
  void SetTarget(Engine::Ref<Engine::GameObject> target) override { m_target = target; }
  void OnDisable() override;

 protected:
  /// It has a target and a slot, and the view is near and empty enough for shots to be seen.
  bool MayShoot() const;
  /// Steps to the next frame, and answers whether a shot leaves. That is so on the trigger frame and on the one after.
  bool StepToShot();

  /// Fires the unit's own projectile at wherever the target is when that has loaded.
  void ShootAtTarget();
  void ShootAt(Engine::Vector3 target_position, const std::string& path, float radius);
  Engine::Vector3 FirePosition() const;
  /// Where a shot at the target starts.
  virtual Engine::Vector3 Mount(Engine::GameObject& /*projectile*/) { return FirePosition(); }

  Engine::Ref<Engine::GameObject> m_target;
};

}  // namespace Troop
