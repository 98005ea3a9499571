/*
 * Drives position, scale and rotation from the tween's progress, each channel only if it is
 * switched on. `TweenTransform` works on the local pose: `RecordOrigin` stores it as the start,
 * `TweenUpdate` builds on it, and `Stop` puts it back. `TweenTransformOld` keeps its configured
 * ends and sets position and rotation in the world.
 */
#include "presentation/tween/tween_transform.h"

#include "engine/reflect/type.h"

namespace Yelk {

using Engine::Quaternion;
using Engine::Transform;

void TweenTransform::Play(Engine::Vector3 rangePos, Engine::Vector3 rangeRot) {
  TweenBase::Play(rangePos, rangeRot);
  _stopped = false;
}

void TweenTransform::Stop() {
  // The flag starts out true, so a stop before the first play, or a second one in a row, leaves
  // the object where it is.
  if (std::exchange(_stopped, true)) return;
  RestoreOrigin();
  Rewind();
}

void TweenTransform::RecordOrigin() {
  const Transform& transform = GetTransform();
  // Overwrites whatever start values were configured.
  _posStart = transform.LocalPosition();
  _rotStart = transform.LocalEulerAngles();
  _sclStart = transform.LocalScale();
  _hasRecorded = true;
}

void TweenTransform::RestoreOrigin() {
  // One restore for each record: without a recorded pose, this would move the object to start
  // values that it never had.
  if (!std::exchange(_hasRecorded, false)) return;
  Transform& transform = GetTransform();
  transform.SetLocalPosition(_posStart);
  transform.SetLocalEulerAngles(_rotStart);
  transform.SetLocalScale(_sclStart);
}

void TweenTransform::TweenUpdate() {
  const float progress = Engine::Mathf::Clamp01(CalcProcess());
  Transform& transform = GetTransform();
  // The jitter is added in full at any progress. From 2 with an end of 3, halfway is 3.5 plus the
  // jitter; a scale from 1 to 3 is 2 there.
  if (_usePos) transform.SetLocalPosition(_posStart + _curRdmPos + _posEnd * progress);
  if (_useScl) transform.SetLocalScale(Lerp(_sclStart, _sclEnd, progress));
  if (_useRot) transform.SetLocalEulerAngles(_rotStart + _curRdmRot + _rotEnd * progress);
}

void TweenTransformOld::TweenUpdate() {
  const float progress = CalcProcess();
  Transform& transform = GetTransform();
  if (_usePos) transform.SetPosition(Lerp(_posStart, _posEnd, progress));
  if (_useScl) transform.SetLocalScale(Lerp(_sclStart, _sclEnd, progress));
  // Blends orientations, not angles: ends of 0 and 360 degrees are the same pose, while an offset
  // of 360 in `TweenTransform` makes a full turn.
  if (_useRot) transform.SetRotation(Lerp(Quaternion::Euler(_rotStart), Quaternion::Euler(_rotEnd), progress));
}

void TweenPose::Describe(Engine::Type<TweenPose>& type) {
  type.Field("_posStart", &TweenPose::_posStart)
      .Field("_posEnd", &TweenPose::_posEnd)
      .Field("_rotStart", &TweenPose::_rotStart)
      .Field("_rotEnd", &TweenPose::_rotEnd)
      .Field("_sclStart", &TweenPose::_sclStart)
      .Field("_sclEnd", &TweenPose::_sclEnd)
      .Field("_usePos", &TweenPose::_usePos)
      .Field("_useScl", &TweenPose::_useScl)
      .Field("_useRot", &TweenPose::_useRot);
}

}  // namespace Yelk
