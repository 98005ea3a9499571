// One instance of a template that belongs to the current scene, and the actions that wait for it to exist.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/loadables/assets.h"
#include "content/runtime/operation.h"
#include "engine/base/event.h"
#include "engine/scene/transform.h"

namespace Ostrel {

class Scene;
class SceneObjectAction;

/// Released with its scene or its parent. The instance is inactive unless `SetActive(true)` was called.
class SceneObject : public Loadable {
 public:
  using Action = Engine::Callback<void(SceneObject&)>;

  static std::deque<std::shared_ptr<SceneObject>> Unused;

  static std::shared_ptr<SceneObject> LoadAsync(const std::string& assetPath, Action completed = {});
  /// The unload pass.
  static void UpdateObjects();

  // Both are remembered until the instance exists.
  void SetActive(bool active);
  void SetTransformParent(Engine::Ref<Engine::Transform> new_parent, bool worldPositionStays);

  void AddChild(const std::shared_ptr<SceneObject>& child);
  void RemoveChild(const std::shared_ptr<SceneObject>& child) { std::erase(children, child); }

  /// Runs `func` once the object is loaded. An action that is waiting under the same key gets the new function.
  std::shared_ptr<SceneObjectAction> RunAction(Action func, std::string key = {});
  void RemoveAction(const std::string& key) { actions.erase(key); }

  Engine::Ref<Engine::GameObject> gameObject;
  Engine::Event<void(SceneObject&)> completed;

 private:
  void OnLoad() override;
  void OnUpdate() override;
  void OnComplete() override { std::exchange(completed, {}).FireGuarded(*this); }
  void OnUnused() override;
  void OnUnload() override;

  Assets assets;
  std::shared_ptr<Asset> asset;
  std::weak_ptr<Scene> owner;
  std::weak_ptr<SceneObject> parent;
  std::vector<std::shared_ptr<SceneObject>> children;
  std::map<std::string, std::weak_ptr<SceneObjectAction>> actions;
  int32_t actionTimes = 0;
  Engine::Ref<Engine::Transform> transformParent;
  bool transformWorldPositionStays = false;
  bool ActiveSelf = false;
};

class SceneObjectAction : public Operation {
 public:
  SceneObjectAction(std::shared_ptr<SceneObject> object, std::string action_key)
      : sceneObject(std::move(object)), key(std::move(action_key)) {}

  void Update() override;

  const std::shared_ptr<SceneObject> sceneObject;
  const std::string key;
  SceneObject::Action func;
};

}  // namespace Ostrel
