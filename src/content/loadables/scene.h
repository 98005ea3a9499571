// The loadables of scenes, and the record of the main scene and its additive ones.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/loadables/loadable.h"
#include "engine/bundles/scene_operation.h"

namespace Ostrel {

class Dependencies;
class SceneObject;

/// A scene that is built into the application. A single scene is released by the next one, and an additive one with its
/// main scene or by its requester.
class Scene : public Loadable {
 public:
  using Completed = Engine::Callback<void(Scene&)>;

  static void Describe(Engine::Type<Scene>& type);

  static std::deque<std::shared_ptr<Scene>> Unused;
  static Engine::Event<void(Scene&)> onSceneLoaded;
  static Engine::Event<void(Scene&)> onSceneUnloaded;
  /// The last single scene, from the moment it starts loading.
  static std::shared_ptr<Scene> main;
  /// The last scene of either mode.
  static std::shared_ptr<Scene> current;

  /// Always a new loadable. It calls back after a failure too.
  static std::shared_ptr<Scene> LoadAsync(const std::string& assetPath, Completed completed = {},
                                          bool additive = false);
  static std::shared_ptr<Scene> LoadAdditiveAsync(const std::string& assetPath, Completed completed = {});
  /// The unload pass, which waits while a scene is loading.
  static void UpdateScenes();

  std::string sceneName;
  Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Single;
  std::shared_ptr<Engine::SceneOperation> operation;
  std::vector<std::shared_ptr<Scene>> additives;
  std::vector<std::shared_ptr<SceneObject>> objects;
  Engine::Event<void(Scene&)> completed;
  Completed updated;

 protected:
  void OnLoad() override;
  void OnUpdate() override;
  void OnUnload() override;
  void PrepareToLoad();
  void UpdateLoading();

 private:
  void OnComplete() override;
  void OnUnused() override;
};

/// A scene that a manifest lists.
class BundledScene : public Scene {
 public:
  /// A plain `Scene` for a path that no manifest lists.
  static std::shared_ptr<Scene> Create(const std::string& path, bool additive);

 private:
  void OnLoad() override;
  void OnUpdate() override;
  void OnUnload() override;

  std::shared_ptr<Dependencies> dependencies;
};

}  // namespace Ostrel
