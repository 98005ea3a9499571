// Inside the engine: how objects are made, linked, activated, destroyed and freed.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class CloneMap;

/// Any hook may activate, re-parent or destroy anything, so every walk here looks again after each hook, and every
/// operation may be entered while it runs.
class Lifecycle {
 public:
  // These run no hook; `RefreshActivity` brings what they made to life.

  /// Under `parent`; else a root of `scene`; with neither, the root of a template.
  static GameObject& NewObject(SharedText name, Transform* parent, Scene* scene);
  static Component& Attach(GameObject& object, const TypeInfo& type);
  static GameObject& Clone(const GameObject& original, Transform* parent, Scene* scene);
  /// Gives an empty object everything of the original's but its name.
  static void CloneOnto(const GameObject& original, GameObject& copy);
  static void Move(Transform& transform, Transform* parent, Scene* scene);

  static SiblingList* SiblingsOf(const Transform& transform);
  static Scene* SceneOf(const Transform& transform) { return transform.Root().m_scene; }
  static bool IsDying(const GameObject& object) { return object.m_dying; }
  /// Throws unless a tree of `height` levels fits under `parent`.
  static void CheckDepth(const Transform* parent, int height);
  static int HeightOf(const Transform& transform);

  /// Brings the tree's activity in line with its switches and its parent's, and runs the hooks that follow.
  static void RefreshActivity(GameObject& object);
  /// Makes roots of the children of a fresh clone, which goes, and activates them all together.
  static void Unpack(GameObject& holder);
  /// `OnCreate` if it is still due, then `OnEnable` if that is.
  static void Wake(Component& component);
  /// `OnEnable` or `OnDisable`, if the behaviour's state calls for one.
  static void Sync(Behaviour& behaviour);
  /// Every created behaviour of the active objects.
  static void Broadcast(FunctionRef<void(Behaviour&)> hook);

  static void DestroyNow(GameObject& object);
  static void DestroyNow(Component& component);
  static void DestroyLater(Ref<Object> object);
  static void DestroyPending();
  /// Only between frames.
  static void FreeDestroyed();

 private:
  static void Create(Behaviour& behaviour);
  static void End(Component& component);
  static void Dismantle(GameObject& object);
  static void Bury(Object& object);
  static void ReplaceTransform(GameObject& object, Transform& replacement);
  /// Sets the flags, and stacks up the behaviours for `RunActivityHooks`.
  static void SpreadActivity(GameObject& object, bool active);
  static void RunActivityHooks(size_t first);
  static void CloneStructure(const GameObject& original, GameObject& copy, CloneMap& clones,
                             std::vector<std::pair<const Object*, Object*>>& components);
};

}  // namespace Engine
