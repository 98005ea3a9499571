#include "engine/scene/game_object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/lasting.h"
#include "engine/reflect/member.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// The tags of the objects that have one.
struct Tags : std::unordered_map<const GameObject*, SharedText> {};

/// Answers true to end the walk.
using ObjectVisitor = FunctionRef<bool(GameObject&)>;

bool WalkDown(Transform& transform, bool with_inactive, ObjectVisitor visit) {
  if (visit(transform.GetGameObject())) return true;
  for (Transform& child : transform.Children()) {
    if ((with_inactive || child.GetGameObject().ActiveSelf()) && WalkDown(child, with_inactive, visit)) return true;
  }
  return false;
}

void WalkActiveObjects(ObjectVisitor visit) {
  Scenes::ForEachRoot(
      [&](Transform& root) { return root.GetGameObject().ActiveInHierarchy() && WalkDown(root, false, visit); });
}

void Walk(Transform& start, Search search, ObjectVisitor visit) {
  if (search == Search::ActiveChildren || search == Search::AllChildren) {
    WalkDown(start, search == Search::AllChildren, visit);
    return;
  }
  Transform* transform = &start;
  while (transform && !visit(transform->GetGameObject()) && search == Search::Parents)
    transform = transform->Parent().Get();
}

bool IsOfType(const Component& component, const TypeInfo& type) {
  const TypeInfo& own = component.GetType();
  // The described ancestry is much the quicker test, and is the whole truth for a described class.
  const bool described = own.IsRegistered() && type.IsRegistered() && type.Kind() == TypeKind::SceneObject;
  return own.IsA(type) || (!described && type.Holds(component));
}

auto TakeFirst(const TypeInfo& type, Ref<Component>& found) {
  return [&](const GameObject& object) {
    for (Component* component : object.Components()) {
      if (!found && IsOfType(*component, type)) found = component;
    }
    return static_cast<bool>(found);
  };
}

auto TakeAll(const TypeInfo& type, std::vector<Ref<Component>>& found) {
  return [&](const GameObject& object) {
    for (Component* component : object.Components()) {
      if (IsOfType(*component, type)) found.emplace_back(component);
    }
    return false;
  };
}

bool Send(const GameObject& object, std::string_view name, std::span<const Argument> arguments) {
  bool received = false;
  object.ForEachComponent<Object>([&](Object& component) {
    if (!Guarded([&] { received |= CallByName(component, name, arguments); })) received = true;
  });
  return received;
}

GameObject& CloneInto(const GameObject& original, const Ref<Transform>& parent) {
  GameObject& copy = Lifecycle::Clone(original, parent.Get(), &Scenes::Active());
  copy.SetName(original.Name() + "(Clone)");
  return copy;
}

}  // namespace

GameObject::GameObject(SharedText name) : m_name(std::move(name)) {}
GameObject::~GameObject() {
  if (m_tagged) Lasting<Tags>().erase(this);
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
  GameObject& object = Lifecycle::NewObject(SharedText(name), parent.Get(), &Scenes::Active());
  Lifecycle::RefreshActivity(object);
  return object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
  const bool from_root = path.starts_with('/');
  if (from_root) path.remove_prefix(1);
  const size_t slash = std::min(path.find('/'), path.size());
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = path.substr(std::min(slash + 1, path.size()));

  Ref<GameObject> found;
  WalkActiveObjects([&](GameObject& object) {
    if (object.Name() != first || (from_root && object.m_transform->Parent())) return false;
    const Ref<Transform> end = object.m_transform->Find(rest);
    if (end && end->GetGameObject().m_activeInHierarchy) found = end->GetGameObject();
    return static_cast<bool>(found);
  });
  return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  Ref<GameObject> found;
  WalkActiveObjects([&](GameObject& object) {
    if (object.Tag() == tag) found = object;
    return static_cast<bool>(found);
  });
  return found;
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  WalkActiveObjects([&](GameObject& object) {
    if (object.Tag() == tag) found.emplace_back(object);
    return false;
  });
  return found;
}

const std::string& GameObject::Tag() const {
  static const std::string untagged = "Untagged";
  return m_tagged ? Lasting<Tags>().at(this).Text() : untagged;
}

void GameObject::SetTag(std::string tag) {
  Lasting<Tags>().insert_or_assign(this, SharedText(tag));
  m_tagged = true;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) ThrowOutOfRange(layer, Layers::kCount);
  m_layer = static_cast<uint8_t>(layer);
}

Scene* GameObject::GetScene() const { return Lifecycle::SceneOf(*m_transform); }

void GameObject::SetActive(bool active) {
  m_activeSelf = active;
  Lifecycle::RefreshActivity(*this);
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type) {
  Component& component = Lifecycle::Attach(*this, type);
  Lifecycle::Wake(component);
  return component;
}

Ref<Component> GameObject::GetComponent(const TypeInfo& type, Search search) const {
  Ref<Component> found;
  Walk(*m_transform, search, TakeFirst(type, found));
  return found;
}

std::vector<Ref<Component>> GameObject::GetComponents(const TypeInfo& type, Search search) const {
  std::vector<Ref<Component>> found;
  Walk(*m_transform, search, TakeAll(type, found));
  return found;
}

void GameObject::VisitComponents(FunctionRef<void(Object&)> visit) const {
  if (m_components.empty()) return;
  const int32_t newest = m_components.back()->InstanceId();
  visit(*m_transform);
  // After the transform, components lie in order of id, which finds the place again whatever a visit removed.
  for (int32_t visited = 0;;) {
    const auto unvisited = [&](const Component* other) {
      return other != m_transform && other->InstanceId() > visited;
    };
    const auto next = std::ranges::find_if(m_components, unvisited);
    if (next == m_components.end() || (*next)->InstanceId() > newest) return;
    visited = (*next)->InstanceId();
    visit(**next);
  }
}

bool GameObject::SendMessage(std::string_view name) const { return Send(*this, name, {}); }

bool GameObject::SendMessage(std::string_view name, const Argument& argument) const {
  return Send(*this, name, {&argument, 1});
}

Ref<GameObject> Instantiate(const GameObject& original, Ref<Transform> parent) {
  GameObject& copy = CloneInto(original, parent);
  Lifecycle::RefreshActivity(copy);
  return copy;
}

Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Ref<Transform> parent) {
  GameObject& copy = CloneInto(original, parent);
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  Lifecycle::RefreshActivity(copy);
  return copy;
}

Ref<Component> FindObjectOfType(const TypeInfo& type) {
  Ref<Component> found;
  WalkActiveObjects(TakeFirst(type, found));
  return found;
}

std::vector<Ref<Component>> FindObjectsOfType(const TypeInfo& type) {
  std::vector<Ref<Component>> found;
  WalkActiveObjects(TakeAll(type, found));
  return found;
}

}  // namespace Engine
