/*
 * Forwards moves to the wrapped transform and then notifies the observers, who can thus read the
 * new position. Moving the transform directly notifies nobody.
 */
#include "framework/defer/observable_transform.h"

#include "engine/reflect/type.h"

namespace Framework {

void ObservableTransform::Describe(Engine::Type<ObservableTransform>& type) {
  using Self = ObservableTransform;
  type.Constructor<Engine::Ref<Engine::Transform>>()
      .Property("Transform", &Self::Transform)
      .Property("Position", &Self::Position, &Self::SetPosition)
      .Property("LocalPosition", &Self::LocalPosition, &Self::SetLocalPosition)
      .Method("Subcribe", &Self::Subcribe)
      .Method("Unsubcribe", &Self::Unsubcribe);
}

void ObservableTransform::SetPosition(Engine::Vector3 position) {
  // Throws without a live transform, so observers hear only of moves that took place.
  Transform->SetPosition(position);
  obs();
}

void ObservableTransform::SetLocalPosition(Engine::Vector3 position) {
  Transform->SetLocalPosition(position);
  obs();
}

}  // namespace Framework
