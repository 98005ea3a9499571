/*
 * Turns its object towards `LookTarget` on each update past the delay, using the base class only
 * for its clock and play state. The curve and the progress have no effect on the turn. The pose to
 * return to is taken once, on creation, and not at each play.
 */
#include "presentation/tween/tween_billboard.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace Yelk {

void TweenBillboard::OnCreate() {
  _originPos = GetTransform().LocalPosition();
  _originRot = GetTransform().LocalRotation();
  if (const auto camera = Engine::Camera::Main(); camera && !lookTarget) lookTarget = camera->GetTransform();
}

void TweenBillboard::Stop() {
  // The base goes first because it subtracts the jitter from the current pose; after the two
  // writes below, it would subtract it from the restored one.
  TweenBase::Stop();
  GetTransform().SetLocalPosition(_originPos);
  GetTransform().SetLocalRotation(_originRot);
}

void TweenBillboard::TweenUpdate() {
  const auto target = LookTarget();
  if (!target || lookAtType != LookAtType::Normal) return;
  GetTransform().LookAt(target->Position());
  baseAxis = BaseAxis::None;
}

void TweenBillboard::Describe(Engine::Type<TweenBillboard>& type) {
  using enum BaseAxis;
  type.Field("lookTarget", &TweenBillboard::lookTarget)
      .Field("lookAtType", &TweenBillboard::lookAtType)
      .Field("baseAxis", &TweenBillboard::baseAxis)
      .Enum<LookAtType>("LookAtType", {{"Normal", LookAtType::Normal}})
      .Enum<BaseAxis>("BaseAxis", {{"None", None}, {"X", X}, {"Y", Y}, {"Z", Z}});
}

}  // namespace Yelk
