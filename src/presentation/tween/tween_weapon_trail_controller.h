// Draws a ribbon behind its own object, with that object's mesh filter and renderer, for as long as it plays.
#pragma once

#include "presentation/tween/tween_base.h"
#include "presentation/tween/tween_weapon_trail.h"

namespace Yelk {

class TweenWeaponTrailController : public TweenBase {
 public:
  static void Describe(Engine::Type<TweenWeaponTrailController>& type);

  /// Throws with no mesh filter.
  void Play(Engine::Vector3 rangePos, Engine::Vector3 rangeRot) override;
  /// The ribbon vanishes at once.
  void Stop() override;
  Engine::Ref<TweenBase> SimulateCreate() override;

  TweenWeaponTrail& weaponTrail() { return _weaponTrail; }

 protected:
  void TweenUpdate() override;

 private:
  Engine::MeshFilter& Filter() const;
  void RunGFWeaponTrail(double runTime);

  bool clampDeltaTime = true;
  TweenWeaponTrail _weaponTrail;
  float _incrementTime = 0.003f;  // Seconds of one sub-step.
  float _tempTime = 0;            // By how much the last sub-step overran its frame.
  double m_runTime = 0;           // Unlike `playtime` it never wraps, so that sections go on expiring in a loop.
};

}  // namespace Yelk
