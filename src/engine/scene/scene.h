// The loaded scenes, which own every live object.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/shared.h"
#include "engine/scene/transform.h"

namespace Engine {

class SceneAsset;

class Scene : public Shared {
 public:
  static void Describe(Type<Scene>& type);

  explicit Scene(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  bool IsLoaded() const;
  const SiblingList& Roots() const { return m_roots; }

 private:
  friend class Lifecycle;

  std::string m_name;
  SiblingList m_roots;
};

enum class LoadSceneMode { Single, Additive };

namespace Scenes {

/// Where new objects go: the scene of the last single load, and before that an empty one.
Scene& Active();
/// Holds the objects that survive loads.
Scene& Persistent();
/// Null when no loaded scene has the name.
std::shared_ptr<Scene> Find(std::string_view name);

/// Inside the call: a single load first destroys every other scene's objects; then the new ones are made and get their
/// `OnCreate` and `OnEnable`. It is called where no object's code runs (before the first frame, or at the start of
/// one), so a single load frees the objects that went before it makes the new ones, and the two never take room
/// together.
std::shared_ptr<Scene> Load(const SceneAsset& asset, LoadSceneMode mode = LoadSceneMode::Single);
/// Destroys an additive scene's objects. False, and harmless, for the active scene or one that is gone.
bool Unload(Scene& scene);

/// After each load, before the new objects' first frame.
Event<void(Scene&, LoadSceneMode)>& Loaded();
/// Inside a single load, once the earlier scenes' objects are destroyed and freed, and before the new ones are made.
Event<void()>& Emptied();

/// The roots of every scene, the persistent ones first. `visit` must leave them where they are, and ends the walk by
/// answering true.
void ForEachRoot(FunctionRef<bool(Transform&)> visit);

/// For the end of the process: destroys every object, the persistent ones last.
void DestroyEverything();

}  // namespace Scenes
}  // namespace Engine
