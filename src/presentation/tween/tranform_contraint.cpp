/*
 * Overwrites its object's pose from `target` in a single step, `Follow`, which both the start and
 * the update hook run. The values are worked out afresh from the target, so offsets do not add up
 * from call to call, and whatever else writes this pose is overruled at the next call.
 */
#include "presentation/tween/tranform_contraint.h"

#include "engine/reflect/type.h"

namespace Yelk {

void TranformContraint::Follow() const {
  const Engine::Transform& model = Engine::Require(target, "the target of a TranformContraint");
  Engine::Transform& own = GetTransform();
  own.SetPosition(useOffsetPos ? model.Position() + offsetPos : model.Position());
  // The offset is added to the Euler angles axis by axis: 350 degrees with an offset of 20 becomes
  // 370, the same turn as 10.
  own.SetRotation(useOffsetRot ? Engine::Quaternion::Euler(model.EulerAngles() + offsetRot) : model.Rotation());
  // Both scales are local, so under differently scaled parents the two objects still differ in
  // world size.
  own.SetLocalScale(useOffsetScl ? Scale(model.LocalScale(), offsetScl) : model.LocalScale());
}

void TranformContraint::Describe(Engine::Type<TranformContraint>& type) {
  type.Field("target", &TranformContraint::target)
      .Field("followPosX", &TranformContraint::followPosX)
      .Field("followPosY", &TranformContraint::followPosY)
      .Field("followPosZ", &TranformContraint::followPosZ)
      .Field("followRotX", &TranformContraint::followRotX)
      .Field("followRotY", &TranformContraint::followRotY)
      .Field("followRotZ", &TranformContraint::followRotZ)
      .Field("followSclX", &TranformContraint::followSclX)
      .Field("followSclY", &TranformContraint::followSclY)
      .Field("followSclZ", &TranformContraint::followSclZ)
      .Field("useOffsetPos", &TranformContraint::useOffsetPos)
      .Field("offsetPos", &TranformContraint::offsetPos)
      .Field("useOffsetRot", &TranformContraint::useOffsetRot)
      .Field("offsetRot", &TranformContraint::offsetRot)
      .Field("useOffsetScl", &TranformContraint::useOffsetScl)
      .Field("offsetScl", &TranformContraint::offsetScl);
}

}  // namespace Yelk
