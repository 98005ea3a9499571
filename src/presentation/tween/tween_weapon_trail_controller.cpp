/*
 * Feeds a weapon trail from the tween's updates. `Play` attaches the trail to the object's mesh,
 * each update samples the position and rebuilds the ribbon on a running clock of its own, and
 * `Stop` empties it. `_tempTime` carries the sampling rhythm over from frame to frame.
 */
#include "presentation/tween/tween_weapon_trail_controller.h"

#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"

namespace Yelk {
namespace {

constexpr float kLongestStep = 0.066f;

}  // namespace

Engine::MeshFilter& TweenWeaponTrailController::Filter() const {
  return Engine::Require(GetComponent<Engine::MeshFilter>(), "a weapon trail's mesh filter");
}

void TweenWeaponTrailController::Play(Engine::Vector3 rangePos, Engine::Vector3 rangeRot) {
  TweenBase::Play(rangePos, rangeRot);
  _weaponTrail.InitMesh(Filter());
}

void TweenWeaponTrailController::Stop() {
  TweenBase::Stop();
  _weaponTrail.ClearTrail();
}

Engine::Ref<TweenBase> TweenWeaponTrailController::SimulateCreate() {
  const auto copy = TweenBase::SimulateCreate().As<TweenWeaponTrailController>();
  copy->_weaponTrail.InitMesh(Filter());
  return copy;
}

void TweenWeaponTrailController::TweenUpdate() {
  m_runTime += deltaTime();
  RunGFWeaponTrail(m_runTime);
}

void TweenWeaponTrailController::RunGFWeaponTrail(double runTime) {
  const float step = clampDeltaTime ? std::min(deltaTime(), kLongestStep) : deltaTime();
  // With no time passed, the ribbon stays as it was drawn.
  if (step <= 0) return;
  if (_weaponTrail.time <= 0) return _weaponTrail.ClearTrail();

  // The object stands still within a frame, so of all its sub-steps only the first can add a section.
  if (_tempTime < step) {
    // Without a positive increment, the whole frame counts as one sub-step.
    const float sub_step = _incrementTime > 0 ? _incrementTime : step;
    _weaponTrail.Iterate(runTime - step + _tempTime + sub_step, GetTransform());
    // Sub-steps of 0.003 in a frame of 0.010, with no overrun before, take four to cover it and
    // reach 0.012, which leaves 0.002.
    _tempTime = Engine::Mathf::Repeat(_tempTime - step, sub_step);
  } else {
    // The last sub-step covers this whole frame, so no section is added and the overrun shrinks by
    // the frame.
    _tempTime -= step;
  }
  _weaponTrail.UpdateTrail(runTime, step, GetTransform().WorldToLocal());
}

void TweenWeaponTrailController::Describe(Engine::Type<TweenWeaponTrailController>& type) {
  type.Field("clampDeltaTime", &TweenWeaponTrailController::clampDeltaTime)
      .Field("_weaponTrail", &TweenWeaponTrailController::_weaponTrail)
      .Field("_incrementTime", &TweenWeaponTrailController::_incrementTime);
}

}  // namespace Yelk
