/*
 * Registers the three callback setters and `ClearCallbacks` by name; the trigger handlers are left
 * out, as they answer to the engine and not to scripts.
 */
#include "citylife/bridges/shadow_area_trigger.h"

#include "engine/reflect/type.h"

namespace CityLife {

void ShadowAreaTrigger::Describe(Engine::Type<ShadowAreaTrigger>& type) {
  type.Method("SetCollisionEnterCb", &ShadowAreaTrigger::SetCollisionEnterCb)
      .Method("SetCollisionLeaveCb", &ShadowAreaTrigger::SetCollisionLeaveCb)
      .Method("SetCollisionStayCb", &ShadowAreaTrigger::SetCollisionStayCb)
      .Method("ClearCallbacks", &ShadowAreaTrigger::ClearCallbacks);
}

}  // namespace CityLife
