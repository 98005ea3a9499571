/*
 * Calls a method by name on the target or, failing that, on the components of a target object.
 */
#include "presentation/tween/finish_callback.h"

#include "engine/reflect/type.h"
#include "engine/scene/component.h"

namespace Yelk {

void FinishCallback::Execute() const {
  if (!target || CallByName(*target, methodName, parameters)) return;
  if (const auto object = target.As<Engine::GameObject>()) {
    for (Engine::Component* component : object->Components()) {
      // The first component that has the method ends the search, so a later one with the same
      // method isn't called.
      if (CallByName(*component, methodName, parameters)) return;
    }
  }
  throw Engine::Error("{} has no method \"{}\"", target->Name(), methodName);
}

void FinishCallback::Describe(Engine::Type<FinishCallback>& type) {
  type.Field("target", &FinishCallback::target)
      .Field("methodName", &FinishCallback::methodName)
      .Field("parameters", &FinishCallback::parameters)
      .Field("oneShot", &FinishCallback::oneShot);
}

}  // namespace Yelk
