// The animator of machines and airships: shots after random pauses, and an exhaust that follows the heading.
#pragma once

#include <string>
#include <vector>

#include "troops/animation/shooting_animation.h"

namespace Troop {

class AnimationRobot : public ShootingAnimation {
 public:
  static void Describe(Engine::Type<AnimationRobot>& type);

  /// Leaves the attack window at frame 0, and does not mind having no projectile.
  void OnCreate() override;
  /// Gives back the shots that still hang under the airship, which would be parked or destroyed with it.
  void OnDespawn() override;

  using AnimationBase::SetState;
  void SetState(ENMU_SPRITE_STATE state, int start_frame, bool loop) override;
  void SetDirection(float direction, bool rotate_sprite) override;
  /// The move effect in MOVE, the idle effect otherwise.
  void ChangeMoveEffect() const;

  /// `radius` is that of the hit effect. With no path it fires a stock shell.
  void PlaySkill(Engine::Vector3 pos, const std::string& effect, float radius) { PlayShotEffect(pos, effect, radius); }
  void PlayShotEffect(Engine::Vector3 targetPos, const std::string& effectPath, float radius);

 protected:
  void StepFrame() override;
  Engine::Vector3 Mount(Engine::GameObject& projectile) override;

 private:
  void DrawPause();

  Engine::Ref<Engine::GameObject> moveEffect;
  Engine::Ref<Engine::GameObject> idleEffect;
  std::vector<Engine::Vector3> moveEffectOffset;  // Both by full direction.
  std::vector<Engine::Vector3> moveEffectAngle;
  Engine::Ref<Engine::GameObject> airship;
  float airshipHeight = 2;  // How far below the airship the muzzle is.
  float shootRateMin = 1;   // Seconds of real time, as the next three are.
  float shootRateMax = 2;
  float nextShootRage = 0;
  double lastShootTime = 0;
};

}  // namespace Troop
