#include "engine/scene/register.h"

#include <climits>

#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/timers.h"

namespace Engine {
namespace {

const GameObject& OwnerOf(const GameObject& object) { return object; }
const GameObject& OwnerOf(const Component& component) { return component.GetGameObject(); }

Search Downwards(bool with_inactive) { return with_inactive ? Search::AllChildren : Search::ActiveChildren; }

/// What an object and each of its components both answer.
template <class T>
void DescribeQueries(Type<T>& type) {
  type.Property("transform", [](T& self) -> Transform& { return self.GetTransform(); })
      .Property("gameObject", [](T& self) -> const GameObject& { return OwnerOf(self); })
      .Method("CompareTag", [](T& self, std::string_view tag) { return OwnerOf(self).Tag() == tag; })
      .Method("GetComponent", [](T& self, const TypeInfo& wanted) { return OwnerOf(self).GetComponent(wanted); })
      .Method("GetComponents", [](T& self, const TypeInfo& wanted) { return OwnerOf(self).GetComponents(wanted); })
      .Method("GetComponentInParent",
              [](T& self, const TypeInfo& wanted) { return OwnerOf(self).GetComponent(wanted, Search::Parents); })
      .Method(
          "GetComponentInChildren",
          [](T& self, const TypeInfo& wanted, bool all) { return OwnerOf(self).GetComponent(wanted, Downwards(all)); },
          {false})
      .Method(
          "GetComponentsInChildren",
          [](T& self, const TypeInfo& wanted, bool all) { return OwnerOf(self).GetComponents(wanted, Downwards(all)); },
          {false})
      .Method("SendMessage", [](T& self, std::string_view name, const Argument& argument) {
        return argument.Kind() == ValueKind::Nil ? OwnerOf(self).SendMessage(name)
                                                 : OwnerOf(self).SendMessage(name, argument);
      });
}

void RegisterServices() {
  struct ScenesClass {};
  Register<ScenesClass>("Engine.Scenes").StaticProperty("active", &Scenes::Active).Static("Find", &Scenes::Find);
  RegisterEnum<LoadSceneMode>("Engine.LoadSceneMode",
                              {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});

  struct LayersClass {};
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
  type.Property("name", &Object::Name, &Object::SetName)
      .Method("GetType", &Object::GetType)
      .Static("IsNull", [](Ref<Object> object) { return !object; })
      .Static("Destroy", &Destroy, {0})
      .Static("DestroyImmediate", &DestroyImmediate)
      .Static("DontDestroyOnLoad", &DontDestroyOnLoad)
      .Static("Instantiate", Pick<const GameObject&, Ref<Transform>>(&Instantiate))
      .Static("Instantiate", Pick<const GameObject&, Vector3, Quaternion, Ref<Transform>>(&Instantiate))
      .Static("FindObjectOfType", [](const TypeInfo& wanted) { return FindObjectOfType(wanted); })
      .Static("FindObjectsOfType", &FindObjectsOfType)
      .StaticProperty("liveCount", &ObjectHandle::LiveCount);
}

void GameObject::Describe(Type<GameObject>& type) {
  DescribeQueries(type);
  type.Factory(&GameObject::Create, {"GameObject", nullptr})
      .Property("tag", &GameObject::Tag, &GameObject::SetTag)
      .Property("layer", &GameObject::Layer, &GameObject::SetLayer)
      .Property("isStatic", &GameObject::m_static)
      .Property("scene", &GameObject::GetScene)
      .Property("activeSelf", &GameObject::ActiveSelf)
      .Property("activeInHierarchy", &GameObject::ActiveInHierarchy)
      .Method("SetActive", &GameObject::SetActive)
      .Method("AddComponent", [](GameObject& self, const TypeInfo& wanted) { return self.AddComponent(wanted); })
      .Static("Find", &GameObject::Find)
      .Static("FindWithTag", &GameObject::FindWithTag)
      .Static("FindGameObjectsWithTag", &GameObject::FindAllWithTag);
}

void Component::Describe(Type<Component>& type) {
  DescribeQueries(type);
  type.Property("tag", [](Component& self) { return self.GetGameObject().Tag(); });
}

void Behaviour::Describe(Type<Behaviour>& type) {
  type.Field("enabled", &Behaviour::m_enabled, &Behaviour::SetEnabled)
      .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
      .Method("StopAllRoutines", &Behaviour::StopAllRoutines)
      .Method("Invoke", &Behaviour::Invoke)
      .Method("InvokeRepeating", &Behaviour::InvokeRepeating)
      .Method("CancelInvoke", &Behaviour::CancelInvoke)
      .Method("IsInvoking", &Behaviour::IsInvoking);
}

void Transform::Describe(Type<Transform>& type) {
  type.Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("lossyScale", &Transform::LossyScale)
      .Property("right", &Transform::Right)
      .Property("up", &Transform::Up, &Transform::SetUp)
      .Property("forward", &Transform::Forward, [](Transform& self, Vector3 direction) { self.SetForward(direction); })
      .Property("localToWorldMatrix", &Transform::LocalToWorld)
      .Property("worldToLocalMatrix", &Transform::WorldToLocal)
      .Property("hasChanged", &Transform::HasChanged, &Transform::SetHasChanged)
      .Property("parent", &Transform::Parent, [](Transform& self, Ref<Transform> parent) { self.SetParent(parent); })
      .Property("root", &Transform::Root)
      .Property("childCount", &Transform::ChildCount)
      .Method("SetParent", &Transform::SetParent, {true})
      .Method("DetachChildren", &Transform::DetachChildren)
      .Method("IsChildOf", &Transform::IsChildOf)
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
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
        std::vector<Ref<GameObject>> roots;
        for (Transform& root : self.Roots()) roots.emplace_back(root.GetGameObject());
        return roots;
      });
}

void RegisterScene() {
  Register<Object>("Engine.Object");
  Register<GameObject, Object>("Engine.GameObject");
  Register<Component, Object>("Engine.Component");
  Register<Transform, Component>("Engine.Transform");
  Register<Behaviour, Component>("Engine.Behaviour");
  Register<Scene>("Engine.Scene");
  RegisterServices();
}

}  // namespace Engine
