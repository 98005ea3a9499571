/*
 * Publishes the settings of two idle behaviours and moves the flutter on by one phase step per
 * frame. Start must run before Update, since it records the height to swing about.
 */
#include "worldmap/props/idle_motion.h"

#include "engine/reflect/type.h"

namespace Client {

void AirshipFlutter::Describe(Engine::Type<AirshipFlutter>& type) {
  type.Field("radian", &AirshipFlutter::radian)
      .Field("perRadian", &AirshipFlutter::perRadian)
      .Field("radius", &AirshipFlutter::radius);
}

void AirshipFlutter::Update() {
  radian += perRadian;
  // x and z are read back on every frame, so other code can still move the object over the ground.
  GetTransform().SetLocalPosition(OnGround(GetTransform().LocalPosition().XZ(), origionY + std::cos(radian) * radius));
}

}  // namespace Client

namespace WorldMap {

void AxisRotator::Describe(Engine::Type<AxisRotator>& type) {
  type.Field("Axis", &AxisRotator::Axis, Engine::kVisibleToLua)
      .Field("smooth", &AxisRotator::smooth, Engine::kVisibleToLua);
}

}  // namespace WorldMap
