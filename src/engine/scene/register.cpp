/*
 * Describes the scene's C++ classes to the reflection system, with the names, defaults and help
 * texts that scripts see. `RegisterScene` names the classes, their `Describe` functions fill in
 * the members through chained calls, and `RegisterServices` adds enums and classes with only
 * static members. `Doc` belongs to the member added just before it and `Summary` to the type, so a
 * new member must not come between another and its `Doc`.
 */
#include "engine/scene/register.h"

#include <climits>

#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/timers.h"

namespace Engine {
namespace {

// Two overloads, picked by type at compile time, let `DescribeQueries` be written once for objects
// and components.
const GameObject& OwnerOf(const GameObject& object) { return object; }
const GameObject& OwnerOf(const Component& component) { return component.GetGameObject(); }

Search Downwards(bool with_inactive) { return with_inactive ? Search::AllChildren : Search::ActiveChildren; }

/// What an object and each of its components both answer.
template <class T>
void DescribeQueries(Type<T>& type) {
  // On a component, `GetComponent` searches the object that it sits on and `gameObject` gives that
  // object, while an object gives itself. The braces after a function hold defaults for its last
  // parameters: {false} fills `all`, so a call with only a class skips inactive branches. The
  // braces after a `Doc` text name the parameters.
  type.Property("transform", [](T& self) -> Transform& { return self.GetTransform(); })
      .Doc("The object's place in the tree: position, rotation, scale, parent and children.")
      .Property("gameObject", [](T& self) -> const GameObject& { return OwnerOf(self); })
      .Method("CompareTag", [](T& self, std::string_view tag) { return OwnerOf(self).Tag() == tag; })
      .Doc("Whether the object's tag is this one.", {"tag"})
      .Method("GetComponent", [](T& self, const TypeInfo& wanted) { return OwnerOf(self).GetComponent(wanted); })
      .Doc(
          "The object's first component of `typeof(Class)`, a class derived from it or one that implements it; nil "
          "when it has none.",
          {"class"})
      .Method("GetComponents", [](T& self, const TypeInfo& wanted) { return OwnerOf(self).GetComponents(wanted); })
      .Doc("All of the object's components of that class.", {"class"})
      .Method("GetComponentInParent",
              [](T& self, const TypeInfo& wanted) { return OwnerOf(self).GetComponent(wanted, Search::Parents); })
      .Doc("The first one on the object or, failing that, on its parents, nearest first.", {"class"})
      .Method(
          "GetComponentInChildren",
          [](T& self, const TypeInfo& wanted, bool all) { return OwnerOf(self).GetComponent(wanted, Downwards(all)); },
          {false})
      .Doc("The first one on the object or below it, depth first; inactive branches only when `all` is true.",
           {"class", "all"})
      .Method(
          "GetComponentsInChildren",
          [](T& self, const TypeInfo& wanted, bool all) { return OwnerOf(self).GetComponents(wanted, Downwards(all)); },
          {false})
      .Doc("All of them on the object and below it; inactive branches only when `all` is true.", {"class", "all"})
      .Method("SendMessage",
              [](T& self, std::string_view name, const Argument& argument) {
                // Nil stands for no argument: the method is then called with none, so a nil cannot
                // be handed on as a value.
                return argument.Kind() == ValueKind::Nil ? OwnerOf(self).SendMessage(name)
                                                         : OwnerOf(self).SendMessage(name, argument);
              })
      .Doc(
          "Calls the described method of that name on every component of the object that has one, logging failures; "
          "false when none has.",
          {"method", "argument"});
}

void RegisterServices() {
  // `Register` goes by a C++ type, and these services are reached through static functions alone,
  // so an empty local struct serves as the type.
  struct ScenesClass {};
  Register<ScenesClass>("Engine.Scenes").StaticProperty("active", &Scenes::Active).Static("Find", &Scenes::Find);
  RegisterEnum<LoadSceneMode>("Engine.LoadSceneMode",
                              {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});

  struct LayersClass {};
  // `GetMask` takes one name. "Water" is layer 4 and gives 1 << 4 = 16; "UI" gives 32. An unknown
  // or empty name becomes -1 in `Find`, for which `Mask` gives 0, a mask that selects no layer,
  // rather than an error. Masks of several names are joined with a bitwise or.
  Register<LayersClass>("Engine.LayerMask")
      .Static("NameToLayer", &Layers::Find)
      .Static("LayerToName", &Layers::NameOf)
      .Static("GetMask", [](std::string_view name) { return Layers::Mask(Layers::Find(name)); });

  struct TimersClass {};
  Register<TimersClass>("Engine.Timers")
      .Static("After", &Timers::After, {Clock::Scaled})
      .Static("Every", &Timers::Every, {Clock::Scaled})
      .Static("Cancel", &Timers::Cancel)
      .Static("CancelAll", &Timers::CancelAll)
      .Static("IsPending", &Timers::IsPending);
}

}  // namespace

void Object::Describe(Type<Object>& type) {
  // A pointer to a function carries no default arguments, so the 0 for the `delay` of `Destroy` is
  // repeated here and must be kept in step with the declaration. `Instantiate` is overloaded, so
  // its name alone does not say which function is meant; `Pick` selects one by its parameter
  // types, and both go in under the same name.
  type.Summary("What the scene holds: objects and their components.")
      .Property("name", &Object::Name, &Object::SetName)
      .Method("GetType", &Object::GetType)
      .Static("IsNull", [](Ref<Object> object) { return !object; })
      .Doc("Whether the value is nil or a destroyed object.", {"object"})
      .Static("Destroy", &Destroy, {0})
      .Doc(
          "Destroys an object with its children, or one component, at the end of this frame or after `delay` "
          "seconds of scaled time.",
          {"object", "delay"})
      .Static("DestroyImmediate", &DestroyImmediate)
      .Doc("Destroys it inside the call.", {"object"})
      .Static("DontDestroyOnLoad", &DontDestroyOnLoad)
      .Doc("Lets a root object, or the one that a component is on, survive the loading of another scene.", {"object"})
      .Static("Instantiate", Pick<const GameObject&, Ref<Transform>>(&Instantiate))
      .Doc(
          "A deep copy of a template's root or of a live object, named with \"(Clone)\" added, under `parent` or "
          "at the root of the active scene.",
          {"original", "parent"})
      .Static("Instantiate", Pick<const GameObject&, Vector3, Quaternion, Ref<Transform>>(&Instantiate))
      .Doc("The same, placed at a position and rotation in the world.", {"original", "position", "rotation", "parent"})
      .Static("FindObjectOfType", [](const TypeInfo& wanted) { return FindObjectOfType(wanted); })
      .Static("FindObjectsOfType", &FindObjectsOfType)
      .StaticProperty("liveCount", &ObjectHandle::LiveCount);
}

void GameObject::Describe(Type<GameObject>& type) {
  DescribeQueries(type);
  // Both parameters of the factory have defaults, so a call without arguments makes a root object
  // named "GameObject". `tag` and `layer` are written through setters, while `isStatic` is bound
  // straight to the member. `activeSelf` and `activeInHierarchy` have getters only: a switch goes
  // through `SetActive`, since flags and hooks must change together.
  type.Summary("A node of the scene: it has a transform and holds components.")
      .Factory(&GameObject::Create, {"GameObject", nullptr})
      .Doc("A new, active object at the origin of `parent`, or at the root of the active scene.", {"name", "parent"})
      .Property("tag", &GameObject::Tag, &GameObject::SetTag)
      .Property("layer", &GameObject::Layer, &GameObject::SetLayer)
      .Property("isStatic", &GameObject::m_static)
      .Property("scene", &GameObject::GetScene)
      .Property("activeSelf", &GameObject::ActiveSelf)
      .Doc("Whether the object itself is switched on, whatever its parents are.")
      .Property("activeInHierarchy", &GameObject::ActiveInHierarchy)
      .Doc("Whether it and all its parents are switched on, so that it updates and draws.")
      .Method("SetActive", &GameObject::SetActive)
      .Doc("Switches the object on or off; its components hear `OnEnable` or `OnDisable` inside the call.", {"active"})
      .Method("AddComponent", [](GameObject& self, const TypeInfo& wanted) { return self.AddComponent(wanted); })
      .Doc("A new component of `typeof(Class)` on the object; nil when the component destroyed itself at once.",
           {"class"})
      .Static("Find", &GameObject::Find)
      .Doc("An active object of that name in the loaded scenes; \"a/b\" goes on to a child, \"/a\" starts at a root.",
           {"path"})
      .Static("FindWithTag", &GameObject::FindWithTag)
      .Static("FindGameObjectsWithTag", &GameObject::FindAllWithTag);
}

void Component::Describe(Type<Component>& type) {
  DescribeQueries(type);
  // Added here and not in `DescribeQueries`, as the two classes differ: an object's tag has a
  // setter, a component's has only a getter.
  type.Summary("A part of an object: what it does, it does for that object.").Property("tag", [](Component& self) {
    return self.GetGameObject().Tag();
  });
}

void Behaviour::Describe(Type<Behaviour>& type) {
  // `enabled` comes with its setter because `Lifecycle::Sync` works out from `m_enabled` whether
  // the behaviour should run: a bare write would leave it running, or idle, until the next `Sync`.
  type.Field("enabled", &Behaviour::m_enabled, &Behaviour::SetEnabled)
      .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
      .Method("StopAllRoutines", &Behaviour::StopAllRoutines)
      .Method("Invoke", &Behaviour::Invoke)
      .Method("InvokeRepeating", &Behaviour::InvokeRepeating)
      .Method("CancelInvoke", &Behaviour::CancelInvoke)
      .Method("IsInvoking", &Behaviour::IsInvoking);
}

void Transform::Describe(Type<Transform>& type) {
  // A setter takes just one value, so `parent` wraps `SetParent` in a lambda: a pointer to it
  // would bring its second parameter, `keepWorld`, along. `LookAt` takes a point or a transform,
  // of which the world position is used. `SetAsLastSibling` passes INT_MAX and so relies on
  // `SetSiblingIndex` to take an index past the end as the last place.
  type.Summary("Where an object is: its pose relative to its parent and in the world, and its children.")
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Doc("In the world.")
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Doc("Relative to the parent, in its units.")
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Doc("Relative to the parent, in degrees about z, then x, then y.")
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("lossyScale", &Transform::LossyScale)
      .Property("right", &Transform::Right)
      .Property("up", &Transform::Up, &Transform::SetUp)
      .Property("forward", &Transform::Forward, [](Transform& self, Vector3 direction) { self.SetForward(direction); })
      .Doc("The object's +z in the world, of length 1; setting it turns the object.")
      .Property("localToWorldMatrix", &Transform::LocalToWorld)
      .Property("worldToLocalMatrix", &Transform::WorldToLocal)
      .Property("hasChanged", &Transform::HasChanged, &Transform::SetHasChanged)
      .Property("parent", &Transform::Parent, [](Transform& self, Ref<Transform> parent) { self.SetParent(parent); })
      .Property("root", &Transform::Root)
      .Property("childCount", &Transform::ChildCount)
      .Method("SetParent", &Transform::SetParent, {true})
      .Doc(
          "Becomes the last child of `parent`, or a root of the active scene when it is nil; with `keepWorld` it "
          "stays where it is in the world.",
          {"parent", "keepWorld"})
      .Method("DetachChildren", &Transform::DetachChildren)
      .Method("IsChildOf", &Transform::IsChildOf)
      .Method("GetChild", &Transform::GetChild)
      .Doc("The child at an index from 0; an error when there is none.", {"index"})
      .Method("Find", &Transform::Find)
      .Doc("A child by name, or a descendant by \"a/b\", active or not; \"..\" is the parent. Nil when there is none.",
           {"path"})
      .Method("GetSiblingIndex", &Transform::SiblingIndex)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Method("SetAsFirstSibling", [](Transform& self) { self.SetSiblingIndex(0); })
      .Method("SetAsLastSibling", [](Transform& self) { self.SetSiblingIndex(INT_MAX); })
      .Method("LookAt", [](Transform& self, Vector3 point) { self.LookAt(point); })
      .Method("LookAt", [](Transform& self, Transform& target) { self.LookAt(target.Position()); })
      .Method("Translate", &Transform::Translate, {Space::Self})
      .Method("Rotate", &Transform::Rotate, {Space::Self})
      .Method("RotateAround", &Transform::RotateAround)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Method("TransformDirection", &Transform::TransformDirection)
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
  RegisterEnum<Space>("Engine.Space", {{"World", Space::World}, {"Self", Space::Self}});
}

void Scene::Describe(Type<Scene>& type) {
  type.Property("name", &Scene::Name)
      .Property("isLoaded", &Scene::IsLoaded)
      .Method("GetRootGameObjects", [](Scene& self) {
        // A list of its own, not the scene's live one, so a script may destroy or move roots while
        // it goes through the result. A root destroyed meanwhile shows up as a false `Ref`; one
        // made later is missing.
        std::vector<Ref<GameObject>> roots;
        for (Transform& root : self.Roots()) roots.emplace_back(root.GetGameObject());
        return roots;
      });
}

void RegisterScene() {
  // Each base comes before the classes derived from it, and the second template argument names it,
  // which ties objects and components to the members described for `Object`. `Scene` has no base
  // and shares none of them.
  Register<Object>("Engine.Object");
  Register<GameObject, Object>("Engine.GameObject");
  Register<Component, Object>("Engine.Component");
  Register<Transform, Component>("Engine.Transform");
  Register<Behaviour, Component>("Engine.Behaviour");
  Register<Scene>("Engine.Scene");
  RegisterServices();
}

}  // namespace Engine
