/*
 * Loads scenes through the engine and keeps track of which single scene is the main one and which
 * additive scenes hang on it. `LoadAsync` makes the new scene current, `PrepareToLoad` enters it
 * in that record, and updates poll the engine's operation until the scene is ready. `BundledScene`
 * puts a wait for bundles before the same steps. A released scene waits in `Unused` until the
 * current scene is done.
 */
#include "content/loadables/scene.h"

#include "content/loadables/dependencies.h"
#include "content/loadables/scene_object.h"
#include "content/runtime/pass.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "engine/reflect/type.h"

namespace Ostrel {

using Engine::LoadSceneMode;
using Engine::SceneOperation;

std::deque<std::shared_ptr<Scene>> Scene::Unused;
Engine::Event<void(Scene&)> Scene::onSceneLoaded;
Engine::Event<void(Scene&)> Scene::onSceneUnloaded;
std::shared_ptr<Scene> Scene::main;
std::shared_ptr<Scene> Scene::current;

void Scene::Describe(Engine::Type<Scene>& type) {
  type.ReadOnly("status", &Scene::status)
      .ReadOnly("progress", &Scene::progress)
      .ReadOnly("pathOrURL", &Scene::pathOrURL)
      .ReadOnly("sceneName", &Scene::sceneName)
      .Property("isDone", &Scene::isDone)
      .Property("error",
                [](const Scene& scene) { return scene.error.empty() ? std::nullopt : std::optional(scene.error); })
      .Method("Release", &Scene::Release);
}

std::shared_ptr<Scene> Scene::LoadAsync(const std::string& assetPath, Completed completed, bool additive) {
  if (assetPath.empty()) Engine::ThrowMissing("assetPath");
  // Set before `Load`, so a scene object requested from now on belongs to this scene although it
  // is still loading.
  std::shared_ptr<Scene> scene = current = Versions::CreateScene(assetPath, additive);
  scene->completed.Add(std::move(completed));
  scene->Load();
  return scene;
}

std::shared_ptr<Scene> Scene::LoadAdditiveAsync(const std::string& assetPath, Completed completed) {
  return LoadAsync(assetPath, std::move(completed), true);
}

void Scene::UpdateScenes() {
  // Without a current scene nothing is unloaded; while one is loading, released scenes stay
  // queued.
  if (current && current->isDone()) UnloadDone(Unused);
}

void Scene::PrepareToLoad() {
  sceneName = Engine::Files::Stem(pathOrURL);
  if (loadSceneMode == LoadSceneMode::Single) {
    // `main` already points to the new scene when the previous one is released. A previous scene
    // that failed has no reference left to give.
    if (const auto previous = std::exchange(main, Engine::Share(*this))) previous->ReleaseUnlessFailed();
  } else if (main) {
    // The main scene will release this one when it unloads. An additive scene loaded while there
    // is no main scene is entered nowhere, so its requester has to release it.
    main->additives.push_back(Engine::Share(*this));
  }
}

void Scene::OnLoad() {
  PrepareToLoad();
  operation = SceneOperation::LoadAsync(sceneName, loadSceneMode);
}

void Scene::OnUpdate() {
  if (status != LoadableStatus::Loading) return;
  UpdateLoading();
  updated(*this);
}

void Scene::UpdateLoading() {
  if (!operation) {
    Finish("operation == null");
    return;
  }
  // The engine's part is the second half: an operation at 0.4 shows as (1 + 0.4) / 2 = 0.7.
  progress = (1 + operation->Progress()) / 2;
  // An operation whose activation is held back is taken as finished once it is ready to activate,
  // as waiting for `IsDone` would keep the load open until someone allows the activation.
  const bool held = !operation->allowSceneActivation && operation->Progress() >= SceneOperation::kReadyToActivate;
  if (held || operation->IsDone()) Finish(operation->GetError());
}

void Scene::OnComplete() {
  onSceneLoaded.FireGuarded(*this);
  // The callbacks are moved out first, so each fires once, and one that is added meanwhile lands
  // in the fresh event.
  std::exchange(completed, {}).FireGuarded(*this);
}

void Scene::OnUnused() {
  completed.Clear();
  Unused.push_back(Engine::Share(*this));
}

void Scene::OnUnload() {
  for (const auto& object : std::exchange(objects, {})) object->ReleaseUnlessFailed();
  for (const auto& additive : std::exchange(additives, {})) additive->ReleaseUnlessFailed();
  // The engine drops a single scene by itself, when the next one activates.
  if (loadSceneMode == LoadSceneMode::Additive) {
    // Takes an additive scene that its requester released off the main scene's list, so that the
    // main scene does not release it again later.
    if (main) std::erase(main->additives, Engine::Share(*this));
    if (operation && operation->GetScene()) Engine::Scenes::Unload(*operation->GetScene());
  }
  onSceneUnloaded.FireGuarded(*this);
}

std::shared_ptr<Scene> BundledScene::Create(const std::string& path, bool additive) {
  std::shared_ptr<Scene> scene =
      Versions::GetAsset(path) ? std::make_shared<BundledScene>() : std::make_shared<Scene>();
  scene->pathOrURL = path;
  scene->loadSceneMode = additive ? LoadSceneMode::Additive : LoadSceneMode::Single;
  return scene;
}

void BundledScene::OnLoad() {
  PrepareToLoad();
  dependencies = Dependencies::LoadAsync(pathOrURL);
  // Selects the waiting branch of `OnUpdate`. If the bundles cannot be had, `AwaitBundles`
  // finishes this scene and neither branch applies any more.
  status = LoadableStatus::DependentLoading;
}

void BundledScene::OnUpdate() {
  if (status == LoadableStatus::Loading) {
    UpdateLoading();
  } else if (status == LoadableStatus::DependentLoading && AwaitBundles(*this, dependencies.get())) {
    operation = SceneOperation::LoadAsync(sceneName, loadSceneMode, dependencies->assetBundle());
    status = LoadableStatus::Loading;
  }
}

void BundledScene::OnUnload() {
  // The scene is unloaded before the bundles it was loaded from are given back.
  Scene::OnUnload();
  if (dependencies) std::exchange(dependencies, nullptr)->Unload();
}

}  // namespace Ostrel
