/*
 * Builds, links, switches and takes apart the trees of objects in a scene. Switching has two
 * steps: the flags of a whole branch are set while its behaviours are stacked, and only then do
 * the hooks run, from those shared stacks. Destruction has two as well: hooks run and handles turn
 * false at once, but the memory waits in a shared graveyard until `FreeDestroyed`. Making, cloning
 * and moving leave activity alone, so what they made wakes only through `RefreshActivity`,
 * `Unpack` or `Wake`.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/reflect/member.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/steps.h"

namespace Engine {
namespace {

constexpr int kMaxDepth = 256;  // Walks of the hierarchy recurse.

struct State {
  std::vector<Ref<Object>> doomed;
  std::vector<Object*> graveyard;
  // Stacks that nested activations share, so that none allocates.
  std::vector<Behaviour*> parents_first;
  // Holds the same behaviours as `parents_first` over the same range of indices, so one `first`
  // serves both.
  std::vector<Behaviour*> children_first;
};

}  // namespace

GameObject& Lifecycle::NewObject(SharedText name, Transform* parent, Scene* scene) {
  CheckDepth(parent, 1);
  auto* object = new GameObject(std::move(name));
  object->m_type = &TypeOf<GameObject>();
  // Set here, as `Move` does not change it: an object must start out on the right side, template
  // or live.
  object->m_template = parent ? parent->GetGameObject().m_template : scene == nullptr;

  auto* transform = new Transform();
  transform->m_type = &TypeOf<Transform>();
  transform->m_gameObject = object;
  transform->m_transform = object->m_transform = transform;
  // The transform is the first component; `ReplaceTransform` overwrites the front on the strength
  // of this.
  object->m_components.push_back(transform);
  Move(*transform, parent, scene);
  return *object;
}

Component& Lifecycle::Attach(GameObject& object, const TypeInfo& type) {
  if (object.m_dying) throw Error("'{}' is being destroyed and takes no component", object.Name());
  // An object has one transform, so a request that it already satisfies returns it. Cloning relies
  // on this for the original's first component.
  if (type.IsA(TypeOf<Transform>()) && object.m_transform->GetType().IsA(type)) return *object.m_transform;
  if (!type.make_component) throw Error("{} is not a component that can be added", type.FullName());

  Component* component = type.make_component().release();
  component->m_type = &type;
  component->m_gameObject = &object;
  component->m_transform = object.m_transform;
  if (auto* transform = component->AsBehaviour() ? nullptr : dynamic_cast<Transform*>(component)) {
    ReplaceTransform(object, *transform);
  } else {
    object.m_components.push_back(component);
  }
  return *component;
}

void Lifecycle::ReplaceTransform(GameObject& object, Transform& replacement) {
  Transform& old = *object.m_transform;
  old.Invalidate();
  old.Turned();
  replacement.m_localPosition = old.m_localPosition;
  replacement.m_localRotation = old.m_localRotation;
  replacement.m_localScale = old.m_localScale;
  replacement.m_poseVersion = old.m_poseVersion;
  replacement.m_children.TakeAll(old.m_children);
  for (Transform& child : replacement.m_children) child.m_parent = &replacement;

  replacement.m_parent = old.m_parent;
  replacement.m_scene = old.m_scene;
  // Put in beside the old one, which `Move` then takes out, so the place among the siblings is
  // kept.
  if (SiblingList* siblings = SiblingsOf(old)) siblings->Insert(replacement, &old);
  Move(old, nullptr, nullptr);

  object.m_components.front() = object.m_transform = &replacement;
  for (Component* component : object.m_components) component->m_transform = &replacement;
  Bury(old);
}

GameObject& Lifecycle::Clone(const GameObject& original, Transform* parent, Scene* scene) {
  CheckDepth(parent, HeightOf(original.GetTransform()));
  // Built apart and moved in afterwards: `parent` may lie inside the original.
  const bool is_template = parent ? parent->GetGameObject().m_template : scene == nullptr;
  // The scene given here only decides how the copy is born: null makes a template, the active
  // scene a live object, and its children inherit that. The `Move` below gives it its real place.
  GameObject& copy = NewObject(original.m_name, nullptr, is_template ? nullptr : &Scenes::Active());
  CloneOnto(original, copy);
  Move(copy.GetTransform(), parent, scene);
  return copy;
}

void Lifecycle::CloneOnto(const GameObject& original, GameObject& copy) {
  CloneMap clones;
  std::vector<std::pair<const Object*, Object*>> components;
  CloneStructure(original, copy, clones, components);
  // Fields are copied last, when `clones` knows the whole tree, so a field may refer to a part
  // that comes later in the walk.
  for (const auto& [from, to] : components) clones.CopyFields(from->GetType(), from, to);
}

void Lifecycle::CloneStructure(const GameObject& original, GameObject& copy, CloneMap& clones,
                               std::vector<std::pair<const Object*, Object*>>& components) {
  if (original.m_tagged) copy.SetTag(original.Tag());
  copy.m_layer = original.m_layer;
  copy.m_activeSelf = original.m_activeSelf;
  copy.m_static = original.m_static;
  // Before the components are attached: if the original's transform is of a derived type, `Attach`
  // replaces this one and carries the pose over.
  copy.m_transform->m_localPosition = original.m_transform->m_localPosition;
  copy.m_transform->m_localRotation = original.m_transform->m_localRotation;
  copy.m_transform->m_localScale = original.m_transform->m_localScale;
  copy.m_transform->Turned();
  clones.Add(original, copy);

  copy.m_components.reserve(original.m_components.size());
  for (const Component* component : original.m_components) {
    Component& component_copy = Attach(copy, component->GetType());
    clones.Add(*component, component_copy);
    components.emplace_back(component, &component_copy);
  }
  for (const Transform& child : original.m_transform->m_children) {
    CloneStructure(child.GetGameObject(), NewObject(child.GetGameObject().m_name, copy.m_transform, nullptr), clones,
                   components);
  }
}

void Lifecycle::Move(Transform& transform, Transform* parent, Scene* scene) {
  // The branch that it leaves counts the turn too, for a cache that knows its old root.
  if (transform.m_parent) transform.m_parent->CountTurn();
  // `SiblingsOf` reads the parent and scene, so the old list must be left before they change and
  // the new one joined after.
  if (SiblingList* siblings = SiblingsOf(transform)) siblings->Remove(transform);
  transform.m_parent = parent;
  // Only a root names its scene; `SceneOf` climbs to the root for it. With neither parent nor
  // scene, the transform is in no list.
  transform.m_scene = parent ? nullptr : scene;
  if (SiblingList* siblings = SiblingsOf(transform)) siblings->Insert(transform);
  transform.Invalidate();
  transform.Turned();
}

SiblingList* Lifecycle::SiblingsOf(const Transform& transform) {
  if (transform.m_parent) return &transform.m_parent->m_children;
  return transform.m_scene ? &transform.m_scene->m_roots : nullptr;
}

void Lifecycle::CheckDepth(const Transform* parent, int height) {
  // A tree of 3 levels under a parent that has one parent itself counts 3 + 2 = 5; exactly 256
  // still passes.
  for (; parent; parent = parent->m_parent) ++height;
  if (height > kMaxDepth) throw Error("objects cannot be nested more than {} deep", kMaxDepth);
}

int Lifecycle::HeightOf(const Transform& transform) {
  int below = 0;
  for (const Transform& child : transform.m_children) below = std::max(below, HeightOf(child));
  return below + 1;
}

void Lifecycle::RefreshActivity(GameObject& object) {
  const Transform* parent = object.m_transform->m_parent;
  const bool active = object.m_activeSelf && !object.m_template && !object.m_dying &&
                      (!parent || parent->GetGameObject().m_activeInHierarchy);
  // If the object's own flag stays the same, so does everything below it, and no hook is due.
  if (active == object.m_activeInHierarchy) return;

  // Entries below `first` belong to calls further out that are still in the middle of their hooks.
  const size_t first = Lasting<State>().parents_first.size();
  SpreadActivity(object, active);
  RunActivityHooks(first);
}

void Lifecycle::Unpack(GameObject& holder) {
  const size_t first = Lasting<State>().parents_first.size();
  Transform& transform = holder.GetTransform();
  // Flags are set as the roots move, but hooks wait until the holder is gone, so the first
  // `OnCreate` finds all the trees in place.
  while (transform.ChildCount() > 0) {
    Transform& root = transform.GetChild(0);
    Move(root, nullptr, transform.m_scene);
    if (root.GetGameObject().m_activeSelf) SpreadActivity(root.GetGameObject(), true);
  }
  Dismantle(holder);
  RunActivityHooks(first);
}

void Lifecycle::SpreadActivity(GameObject& object, bool active) {
  auto& state = Lasting<State>();
  object.m_activeInHierarchy = active;
  const size_t first = state.parents_first.size();
  for (Component* component : object.m_components) {
    Behaviour* behaviour = component->AsBehaviour();
    if (!behaviour) continue;
    state.parents_first.push_back(behaviour);
    if (!active) behaviour->StopAllRoutines();
  }
  const size_t end = state.parents_first.size();
  for (Transform& child : object.m_transform->m_children) {
    GameObject& below = child.GetGameObject();
    if (below.m_activeSelf && !below.m_dying) SpreadActivity(below, active);
  }
  // By index, as the recursion may have moved the vector's storage. An object with A and B over a
  // child with C gives A, B, C in `parents_first` and C, A, B in `children_first`.
  for (size_t i = first; i < end; ++i) state.children_first.push_back(state.parents_first[i]);
}

void Lifecycle::RunActivityHooks(size_t first) {
  auto& state = Lasting<State>();
  const size_t end = state.parents_first.size();
  // Creation is finished before the first `OnEnable`. A hook that activates more pushes, runs and
  // drops its own entries above `end`. The flag is read again because an earlier hook may have
  // switched the object off.
  for (size_t i = first; i < end; ++i) {
    Behaviour& behaviour = *state.parents_first[i];
    if (behaviour.GetGameObject().m_activeInHierarchy) Create(behaviour);
  }
  for (size_t i = first; i < end; ++i) Sync(*state.children_first[i]);
  state.parents_first.resize(first);
  state.children_first.resize(first);
}

void Lifecycle::Create(Behaviour& behaviour) {
  if (behaviour.m_stage != Behaviour::Stage::New) return;
  behaviour.m_stage = Behaviour::Stage::Creating;
  Guarded([&] { behaviour.OnCreate(); });
  // `OnCreate` may have destroyed the behaviour; its stage is then past `Creating` and must stay
  // so.
  if (behaviour.m_stage == Behaviour::Stage::Creating) behaviour.m_stage = Behaviour::Stage::Created;
}

void Lifecycle::Wake(Component& component) {
  Behaviour* behaviour = component.AsBehaviour();
  if (!behaviour || component.GetGameObject().m_template) return;
  Create(*behaviour);
  Sync(*behaviour);
}

void Lifecycle::Sync(Behaviour& behaviour) {
  const bool running = behaviour.m_enabled && behaviour.m_stage == Behaviour::Stage::Created &&
                       behaviour.GetGameObject().m_activeInHierarchy;
  if (running == behaviour.m_running) return;
  // Set before the hook, so that a hook which switches its own behaviour gets a nested `Sync` with
  // the right state, not a second run of itself.
  behaviour.m_running = running;
  if (running) {
    Steps::Join(behaviour);
    Guarded([&] { behaviour.OnEnable(); });
  } else {
    Steps::Leave(behaviour);
    Guarded([&] { behaviour.OnDisable(); });
  }
}

void Lifecycle::Broadcast(FunctionRef<void(Behaviour&)> hook) {
  for (const Ref<Component>& component : FindObjectsOfType(TypeOf<Behaviour>())) {
    if (component) Guarded([&] { hook(*component->AsBehaviour()); });
  }
}

void Lifecycle::End(Component& component) {
  Behaviour* behaviour = component.AsBehaviour();
  if (!behaviour || behaviour->m_stage >= Behaviour::Stage::Dying) return;
  // Counts `Creating` too, so a behaviour destroyed within its own `OnCreate` still gets
  // `OnDestroy`.
  const bool created = behaviour->m_stage != Behaviour::Stage::New;
  behaviour->m_stage = Behaviour::Stage::Dying;
  Sync(*behaviour);
  if (created) Guarded([&] { behaviour->OnDestroy(); });
  behaviour->StopAllRoutines();
}

void Lifecycle::DestroyNow(Component& component) {
  const Behaviour* behaviour = component.AsBehaviour();
  if (behaviour && behaviour->m_stage >= Behaviour::Stage::Dying) return;
  End(component);
  // A hook may have destroyed the whole object meanwhile, which buried this component with it;
  // burying it again would delete it twice.
  if (component.IsDestroyed()) return;
  std::erase(component.GetGameObject().m_components, &component);
  Bury(component);
}

void Lifecycle::DestroyNow(GameObject& object) {
  if (object.m_dying) return;
  object.m_dying = true;
  // Dying counts as inactive, so the active behaviours of the branch get their `OnDisable` before
  // the first `OnDestroy`.
  RefreshActivity(object);
  Dismantle(object);
}

void Lifecycle::Dismantle(GameObject& object) {
  if (object.IsDestroyed()) return;
  object.m_dying = true;
  object.VisitComponents([](Object& component) { End(static_cast<Component&>(component)); });
  while (object.m_transform->ChildCount() > 0) Dismantle(object.m_transform->GetChild(0).GetGameObject());
  // An `OnDestroy` further down may have destroyed a parent, whose own walk then buried this
  // object as well.
  if (object.IsDestroyed()) return;

  Move(*object.m_transform, nullptr, nullptr);
  for (Component* component : object.m_components) Bury(*component);
  object.m_components.clear();
  Bury(object);
}

void Lifecycle::Bury(Object& object) {
  object.m_handle.Release();
  Lasting<State>().graveyard.push_back(&object);
}

void Lifecycle::DestroyLater(Ref<Object> object) { Lasting<State>().doomed.push_back(object); }

void Lifecycle::DestroyPending() {
  auto& doomed = Lasting<State>().doomed;
  // What a hook dooms meanwhile is destroyed in this same pass, as the size is read anew.
  for (size_t i = 0; i < doomed.size(); ++i) DestroyImmediate(doomed[i]);  // NOLINT(modernize-loop-convert): it grows
  doomed.clear();
}

void Lifecycle::FreeDestroyed() {
  auto& graveyard = Lasting<State>().graveyard;
  // A destructor may drop the last hold on a template, which buries more.
  for (size_t freed = 0;;) {
    RoutineScheduler::DropStopped();
    Steps::DropLeavers();
    // Read before the deletions: with 3 buried and a destructor that buries 2 more, one pass frees
    // 3, the next 2, and a third finds 5 of 5 freed and ends.
    const size_t end = graveyard.size();
    if (freed == end) break;
    while (freed < end) delete graveyard[freed++];
  }
  graveyard.clear();
}

}  // namespace Engine
