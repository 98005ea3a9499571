/*
 * Loads a template, puts one instance of it under the current scene and runs actions once that
 * instance exists. Settings made early are stored in fields and applied when `OnUpdate` creates
 * the instance. Waiting actions are separate operations that poll the object; the object knows
 * them by key through weak pointers. Unloading destroys the instance, cancels the waiting actions
 * and releases the children.
 */
#include "content/loadables/scene_object.h"

#include "content/loadables/scene.h"
#include "content/runtime/pass.h"
#include "engine/assets/template.h"

namespace Ostrel {

std::deque<std::shared_ptr<SceneObject>> SceneObject::Unused;

std::shared_ptr<SceneObject> SceneObject::LoadAsync(const std::string& assetPath, Action completed) {
  if (assetPath.empty()) Engine::ThrowMissing("assetPath");
  auto object = std::make_shared<SceneObject>();
  object->pathOrURL = assetPath;
  object->completed.Add(std::move(completed));
  object->Load();
  return object;
}

void SceneObject::UpdateObjects() { UnloadDone(Unused); }

void SceneObject::SetActive(bool active) {
  // The new value is stored even without an instance; the engine is called only when the value
  // changes.
  if (std::exchange(ActiveSelf, active) != active && gameObject) gameObject->SetActive(active);
}

void SceneObject::SetTransformParent(Engine::Ref<Engine::Transform> new_parent, bool worldPositionStays) {
  transformParent = new_parent;
  transformWorldPositionStays = worldPositionStays;
  if (gameObject) gameObject->GetTransform().SetParent(new_parent, worldPositionStays);
}

void SceneObject::AddChild(const std::shared_ptr<SceneObject>& child) {
  // Adding a child to the parent it already has moves it to the end of the list, without a second
  // entry. The link upwards is weak because the parent owns its children.
  if (const auto previous = child->parent.lock()) previous->RemoveChild(child);
  children.push_back(child);
  child->parent = Engine::Share(*this);
}

std::shared_ptr<SceneObjectAction> SceneObject::RunAction(Action func, std::string key) {
  // Calls without a key get "actions_0", "actions_1" and so on, so they do not replace one
  // another.
  if (key.empty()) key = fmt::format("actions_{0}", actionTimes++);
  // An expired entry and a new key both give null here, and a new action is launched. For a live
  // one only the function changes, and both callers hold the same action.
  std::shared_ptr<SceneObjectAction> action = actions[key].lock();
  if (!action) actions[key] = action = Operation::Launch<SceneObjectAction>(Engine::Share(*this), key);
  action->func = std::move(func);
  return action;
}

void SceneObject::OnLoad() {
  asset = assets.Preload(pathOrURL, Engine::TypeOf<Engine::GameObject>());
  // A weak link, as the scene's `objects` list holds this object strongly.
  owner = Scene::current;
  if (Scene::current) Scene::current->objects.push_back(Engine::Share(*this));
}

void SceneObject::OnUpdate() {
  if (status != LoadableStatus::Loading) return;
  if (!asset) {
    Finish("asset == null");
    return;
  }
  // Runs from 0.5 upwards: an asset at 0.6 shows as 0.8.
  progress = (1 + asset->progress) / 2;
  if (!asset->isDone()) return;
  const auto original = asset->Get<Engine::Template>();
  if (!original) {
    Finish("prefab == null");
    return;
  }
  gameObject = Engine::Instantiate(original->Root());
  // Hands the stored values to the same setter, which now finds an instance to apply them to. The
  // parent is set before the instance may become active.
  SetTransformParent(transformParent, transformWorldPositionStays);
  gameObject->SetActive(ActiveSelf);
  Finish();
}

void SceneObject::OnUnused() {
  completed.Clear();
  Unused.push_back(Engine::Share(*this));
}

void SceneObject::OnUnload() {
  // The instance goes first and the assets that supplied its template last.
  Engine::Destroy(std::exchange(gameObject, nullptr));
  if (const auto scene = owner.lock()) std::erase(scene->objects, Engine::Share(*this));
  for (const auto& [key, waiting] : std::exchange(actions, {})) {
    if (const auto action = waiting.lock()) action->Cancel();
  }
  for (const auto& child : std::exchange(children, {})) child->ReleaseUnlessFailed();
  assets.Clear();
}

void SceneObjectAction::Update() {
  if (isDone() || !sceneObject->isDone()) return;
  if (!sceneObject->error.empty()) {
    Finish("view not exists.");
    return;
  }
  // Removed before the call, so that a function which calls `RunAction` with the same key launches
  // a new action and does not overwrite the one that is running.
  sceneObject->RemoveAction(key);
  func(*sceneObject);
  Finish();
}

}  // namespace Ostrel
