/*
 * Disables `targetObject` whenever this component is enabled, then counts frame time and enables
 * it again. A delay of 0 or less enables it at once.
 */
#include "presentation/tween/tween_delay.h"

#include "engine/reflect/type.h"

namespace Yelk {

void TweenDelay::OnEnable() {
  _elapsedTime = 0;
  if (targetObject) targetObject->SetEnabled(delayTime <= 0);
}

void TweenDelay::Update() {
  // Once the target is enabled, by this component or by anything else, the count stops until the
  // next `OnEnable`.
  if (!targetObject || targetObject->Enabled()) return;
  _elapsedTime += Engine::Time::Delta();
  if (_elapsedTime >= delayTime) targetObject->SetEnabled(true);
}

void TweenDelay::Describe(Engine::Type<TweenDelay>& type) {
  type.Field("targetObject", &TweenDelay::targetObject).Field("delayTime", &TweenDelay::delayTime);
}

}  // namespace Yelk
