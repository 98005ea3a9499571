// Small edits of transforms and objects, for native code.
#pragma once

#include <span>
#include <string>

#include "engine/scene/transform.h"

namespace Framework {

struct TransformX {
  /// `coords` replace x, then y, then z; more than three throw.
  static void SetLocalPosition(Engine::Transform& xform, std::span<const float> coords);
  static void SetLocalScale(Engine::Transform& xform, std::span<const float> coords);

  /// Without `includeZ` the present z stays.
  static void SetLocalPosition(Engine::Transform& xform, Engine::Vector3 pos, bool includeZ);
  static void SetPosition(Engine::Transform& xform, Engine::Vector3 pos, bool includeZ);

  static void SetLocalX(Engine::Transform& xform, float value) { SetLocal(xform, &Engine::Vector3::x, value); }
  static void SetLocalY(Engine::Transform& xform, float value) { SetLocal(xform, &Engine::Vector3::y, value); }
  static void SetLocalZ(Engine::Transform& xform, float value) { SetLocal(xform, &Engine::Vector3::z, value); }
  static void AdjustLocalX(Engine::Transform& xform, float delta) { SetLocalX(xform, xform.LocalPosition().x + delta); }
  static void AdjustLocalY(Engine::Transform& xform, float delta) { SetLocalY(xform, xform.LocalPosition().y + delta); }
  static void AdjustLocalZ(Engine::Transform& xform, float delta) { SetLocalZ(xform, xform.LocalPosition().z + delta); }

  /// Negates the local scale's x, or else its y.
  static void Flip(Engine::Transform& xform, bool isHorizontal);
  static void Reset(Engine::Transform& xform);
  /// The local position, scale and rotation.
  static void CopyFrom(Engine::Transform& xform, const Engine::Transform& rhs);

 private:
  static void SetLocal(Engine::Transform& xform, float Engine::Vector3::*axis, float value);
};

struct GameObjectX {
  /// A copy with the same parent and pose.
  static Engine::Ref<Engine::GameObject> Clone(Engine::Ref<Engine::GameObject> obj);
  /// "Root/Child/obj"; empty for a missing object.
  static std::string GetPath(Engine::Ref<Engine::GameObject> obj);
};

struct EngineObjectExtension {
  static bool IsNull(Engine::Ref<Engine::Object> o) { return !o; }

  static Engine::Ref<Engine::Component> GetOrAddComponent(Engine::GameObject& gameObject, const Engine::TypeInfo& type);
  template <class T>
  static Engine::Ref<T> GetOrAddComponent(Engine::GameObject& gameObject) {
    return gameObject.GetOrAddComponent<T>();
  }
};

}  // namespace Framework

namespace Yelk {

/// In the transform's own rotation order, which is always z, x, y.
struct TransformUtils {
  static Engine::Vector3 GetLocalEulerAngles(const Engine::Transform& t) { return t.LocalEulerAngles(); }
  static void SetLocalEulerAngles(Engine::Transform& t, Engine::Vector3 v) { t.SetLocalEulerAngles(v); }
};

}  // namespace Yelk
