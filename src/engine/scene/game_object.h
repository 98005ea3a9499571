// A named node of the scene, which carries components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/base/shared_text.h"
#include "engine/math/quaternion.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/object.h"

namespace Engine {

class Argument;
class Component;
class Scene;
class Transform;

template <class T>
std::unique_ptr<Component> MakeComponent();

/// Where a search for components looks. Each begins with the object itself, active or not.
enum class Search {
  Self,
  ActiveChildren,  // Depth first, leaving out the branches that are switched off.
  AllChildren,
  Parents,  // Active or not.
};

class GameObject final : public Object {
 public:
  static void Describe(Type<GameObject>& type);

  /// A new, active object at the origin of `parent`, or of the active scene.
  static Ref<GameObject> Create(std::string name = "GameObject", Ref<Transform> parent = {});

  /// An active object of that name anywhere in the loaded scenes. "a/b" goes on to a child; "/a" starts at a root.
  static Ref<GameObject> Find(std::string_view path);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& Name() const override { return m_name.Text(); }
  void SetName(std::string name) override { m_name = SharedText(name); }
  const std::string& Tag() const;
  void SetTag(std::string tag);
  int Layer() const { return m_layer; }
  /// Throws outside 0 to 31.
  void SetLayer(int layer);
  bool IsStatic() const { return m_static; }
  void SetStatic(bool is_static) { m_static = is_static; }

  Transform& GetTransform() const { return *m_transform; }
  /// Null for a part of a template.
  Scene* GetScene() const;
  /// Whether it belongs to a template: such an object is never active, and only there to be copied.
  bool IsTemplate() const { return m_template; }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  /// `OnEnable` or `OnDisable` run inside the call, children first.
  void SetActive(bool active);

  /// `OnCreate`, and `OnEnable` on an active object, run inside the call; their failures are logged. The handle is
  /// false if the component destroyed itself. A kind of transform takes the present one's place.
  template <class T>
  Ref<T> AddComponent() {
    TypeOf<T>().make_component = &MakeComponent<T>;
    return AddComponent(TypeOf<T>()).template As<T>();
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  /// In the order they were added, the transform first. Adding or destroying one spoils the span.
  std::span<Component* const> Components() const { return m_components; }

  /// `T` is a component class, a base class or an interface.
  template <class T>
  Ref<T> GetComponent(Search search = Search::Self) const {
    return GetComponent(TypeOf<T>(), search).template As<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents(Search search = Search::Self) const {
    std::vector<Ref<T>> found;
    for (const auto& component : GetComponents(TypeOf<T>(), search)) found.push_back(component.template As<T>());
    return found;
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  Ref<Component> GetComponent(const TypeInfo& type, Search search = Search::Self) const;
  std::vector<Ref<Component>> GetComponents(const TypeInfo& type, Search search = Search::Self) const;

  /// Calls `visit(T&)` on each matching component of this object, without allocating. It may change the object.
  template <class T, class Visit>
  void ForEachComponent(const Visit& visit) const {
    VisitComponents([&](Object& component) {
      if (auto* match = dynamic_cast<T*>(&component)) visit(*match);
    });
  }

  /// Calls the described method `name` on every component that has it, logging failures. False when none has.
  bool SendMessage(std::string_view name) const;
  bool SendMessage(std::string_view name, const Argument& argument) const;

 private:
  friend class Lifecycle;

  explicit GameObject(SharedText name);
  void VisitComponents(FunctionRef<void(Object&)> visit) const;

  SharedText m_name;                                                // Copies of one template have the same name.
  std::vector<Component*, SlabAllocator<Component*>> m_components;  // Owned.
  Transform* m_transform = nullptr;
  uint8_t m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_static = false;
  bool m_template = false;
  bool m_dying = false;
  bool m_tagged = false;  // Few objects have a tag, and those are kept apart.
};

/// A deep copy of a template's root or of a live object, named with "(Clone)" added, under `parent` or at the root of
/// the active scene, with the original's local pose. References into the original's tree point into the copy's. Once
/// every field is set, the active parts get `OnCreate` (parents first) and then `OnEnable`; a part that starts inactive
/// gets both when it is first activated.
Ref<GameObject> Instantiate(const GameObject& original, Ref<Transform> parent = {});
/// The same at a world pose, which is set before any hook runs.
Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Ref<Transform> parent = {});

/// Components on the active objects of every loaded scene. This walks them all: not for every frame.
Ref<Component> FindObjectOfType(const TypeInfo& type);
std::vector<Ref<Component>> FindObjectsOfType(const TypeInfo& type);
template <class T>
Ref<T> FindObjectOfType() {
  return FindObjectOfType(TypeOf<T>()).template As<T>();
}

}  // namespace Engine
