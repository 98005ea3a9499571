/*
 * Switches an object off in Start and on again from a timed call.
 */
#include "framework/defer/lifetime_components.h"

#include "engine/reflect/type.h"
#include "framework/extensions/object_common.h"

namespace Framework {

void Delay::Describe(Engine::Type<Delay>& type) { type.Field("delayTime", &Delay::delayTime, Engine::kVisibleToLua); }

void Delay::Start() {
  ObjectCommon::SetActive(GetGameObject(), false);
  // The reveal depends on this call still firing while the object is inactive.
  Invoke({this, &Delay::DelayFunc}, delayTime);
}

void Delay::DelayFunc() { ObjectCommon::SetActive(GetGameObject(), true); }

}  // namespace Framework
