// Operations on hierarchies of objects. Given a missing object, each does nothing or answers none.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace Framework {

struct ObjectCommon {
  using ObjectRef = Engine::Ref<Engine::GameObject>;
  using TransformRef = Engine::Ref<Engine::Transform>;

  static void Describe(Engine::Type<ObjectCommon>& type);

  static void SetObjActive(ObjectRef go, bool active);
  /// Every descendant, deepest first, and then the object itself.
  static void SetActive(ObjectRef gobj, bool active);
  static void SetChildrenActive(ObjectRef gobj, bool active);

  /// `name` may be a path; an empty one finds nothing.
  static TransformRef GetTransChild(TransformRef trans, std::string_view name, bool includeSelf);
  static ObjectRef GetChild(TransformRef trans, std::string_view name, bool includeSelf);
  /// `name` is never a path.
  static ObjectRef GetDirectChild(ObjectRef go, std::string_view name);
  /// The nearest ancestor of that name.
  static ObjectRef GetParentGameObject(ObjectRef childObj, std::string_view name);

  /// For these two, an empty name means `trans` itself.
  template <class T>
  static Engine::Ref<T> GetChildComponent(TransformRef trans, std::string_view name) {
    const TransformRef holder = name.empty() ? trans : GetTransChild(trans, name, false);
    return holder ? holder->GetComponent<T>() : nullptr;
  }
  template <class T>
  static std::vector<Engine::Ref<T>> GetComponents(TransformRef trans, std::string_view name) {
    const TransformRef holder = name.empty() ? trans : GetTransChild(trans, name, false);
    return holder ? holder->GetComponents<T>() : std::vector<Engine::Ref<T>>();
  }

  template <class T>
  static Engine::Ref<T> AddChildComponent(ObjectRef go, std::string_view name) {
    return go ? GetComponentAddIfNotExist<T>(GetChild(go->GetTransform(), name, false)) : nullptr;
  }
  template <class T>
  static Engine::Ref<T> GetComponentAddIfNotExist(ObjectRef go) {
    return go ? go->GetOrAddComponent<T>() : nullptr;
  }

  /// Both set the layer of the object and of all its descendants.
  static bool SetObjAllChildLayer(ObjectRef parentObj, int layer);
  static void SetObjectAndChildrenLayer(ObjectRef gObj, int layer) { SetObjAllChildLayer(gObj, layer); }

  /// The children are detached and hidden at once, and destroyed at the end of the frame.
  static void DestoryChildren(ObjectRef gobj);

  /// An active copy under `parent`, where the original is and with a local scale of one.
  static ObjectRef Instantiate(ObjectRef go, TransformRef parent);
  template <class T>
  static Engine::Ref<T> Instantiate(Engine::Ref<T> component,
                                    TransformRef parent) requires std::derived_from<T, Engine::Component> {
    return component ? Instantiate(ObjectRef(component->GetGameObject()), parent)->GetComponent<T>() : nullptr;
  }
};

/// The object of a component, or none.
inline Engine::Ref<Engine::GameObject> ObjectOf(Engine::Ref<Engine::Component> component) {
  return component ? &component->GetGameObject() : nullptr;
}

/// Visits `root` and all its descendants, parents first. `visit` must leave the hierarchy as it is.
void ForEachInTree(Engine::Transform& root, Engine::FunctionRef<void(Engine::Transform&)> visit);

}  // namespace Framework
