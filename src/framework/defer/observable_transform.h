// A transform that tells its observers when it is moved through this wrapper.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/transform.h"

namespace Framework {

class ObservableTransform : public Engine::Shared {
 public:
  using Observer = Engine::Callback<void()>;

  static void Describe(Engine::Type<ObservableTransform>& type);

  explicit ObservableTransform(Engine::Ref<Engine::Transform> transform = {}) : Transform(transform) {}

  void Subcribe(Observer observer) { obs.Add(std::move(observer)); }
  void Unsubcribe(const Observer& observer) { obs.Remove(observer); }

  /// Zero without a live transform; the other three throw.
  Engine::Vector3 Position() const { return Transform ? Transform->Position() : Engine::Vector3(); }
  Engine::Vector3 LocalPosition() const { return Transform->LocalPosition(); }
  void SetPosition(Engine::Vector3 position);
  void SetLocalPosition(Engine::Vector3 position);

  Engine::Ref<Engine::Transform> Transform;

 private:
  Engine::Event<void()> obs;
};

}  // namespace Framework
