/*
 * Keeps the list of loaded scenes and brings their objects in and out. A single load empties and
 * drops the other scenes except the persistent one, makes the new scene active, and only then
 * clones the asset's objects into it; an additive load just extends the list. Both end by firing
 * the loaded event. The functions share one `World`, whose active and persistent scenes cannot be
 * unloaded by `Unload`.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/base/lasting.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

struct World {
  std::shared_ptr<Scene> persistent = std::make_shared<Scene>("Persistent");
  std::shared_ptr<Scene> active = std::make_shared<Scene>("");
  // The persistent scene comes first and stays there, which gives `Find` and `ForEachRoot` their
  // order.
  std::vector<std::shared_ptr<Scene>> loaded{persistent, active};
  Event<void(Scene&, LoadSceneMode)> on_loaded;
  Event<void()> on_emptied;
};

// A copy, because destroying a root changes the list being walked.
std::vector<Ref<GameObject>> RootsOf(const SiblingList& list) {
  std::vector<Ref<GameObject>> roots;
  for (Transform& root : list) roots.emplace_back(root.GetGameObject());
  return roots;
}

/// Objects that the destruction hooks make meanwhile go too, unless they keep coming.
void Empty(Scene& scene) {
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    for (const Ref<GameObject>& root : RootsOf(scene.Roots())) {
      // Hooks of an earlier root may have destroyed this one, moved it to another scene or given
      // it a parent.
      if (root && root->GetScene() == &scene && !root->GetTransform().Parent()) Lifecycle::DestroyNow(*root);
    }
  }
}

/// Drops an emptied scene. What is left in it, being destroyed further up the stack, passes to the active scene.
void Retire(Scene& scene) {
  // The scene must not be the active one, since the loop sends what is left there.
  auto& world = Lasting<World>();
  while (scene.Roots().Count() > 0) Lifecycle::Move(scene.Roots().At(0), nullptr, world.active.get());
  std::erase(world.loaded, Share(scene));
}

void ReplaceAllWith(const std::shared_ptr<Scene>& scene) {
  auto& world = Lasting<World>();
  // Walks a copy, as `Unload` erases from the list. It refuses the persistent and the active
  // scene; the latter is emptied next, while still active, so objects its hooks create there are
  // caught by the later rounds.
  for (const auto& old : std::vector(world.loaded)) Scenes::Unload(*old);
  Empty(*Share(*world.active));
  world.loaded.push_back(scene);
  // The new scene is active before the old one retires, so leftovers pass to the new one. The
  // exchanged pointer keeps the old scene alive during the call.
  Retire(*std::exchange(world.active, scene));
  Time::MarkSceneLoad();
}

}  // namespace

bool Scene::IsLoaded() const {
  return std::ranges::any_of(Lasting<World>().loaded, [this](const auto& scene) { return scene.get() == this; });
}

namespace Scenes {

Scene& Active() { return *Lasting<World>().active; }
Scene& Persistent() { return *Lasting<World>().persistent; }

// Names need not be unique: after two additive loads of one asset, the scene loaded earlier is
// found.
std::shared_ptr<Scene> Find(std::string_view name) {
  for (const auto& scene : Lasting<World>().loaded) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

std::shared_ptr<Scene> Load(const SceneAsset& asset, LoadSceneMode mode) {
  auto scene = std::make_shared<Scene>(asset.Name());
  if (mode == LoadSceneMode::Single) {
    ReplaceAllWith(scene);
    Lifecycle::FreeDestroyed();
    Emptied().FireGuarded();
  } else {
    Lasting<World>().loaded.push_back(scene);
  }
  // One clone of the whole, so that references between the roots are remapped.
  Lifecycle::Unpack(Lifecycle::Clone(asset.Objects().Root(), nullptr, scene.get()));
  Loaded().FireGuarded(*scene, mode);
  return scene;
}

bool Unload(Scene& scene) {
  if (&scene == &Active() || &scene == &Persistent() || !scene.IsLoaded()) return false;
  // Keeps `scene` valid after the list lets go of it, even if a destruction hook unloads it too.
  const std::shared_ptr<Scene> held = Share(scene);
  Empty(scene);
  Retire(scene);
  return true;
}

Event<void(Scene&, LoadSceneMode)>& Loaded() { return Lasting<World>().on_loaded; }
Event<void()>& Emptied() { return Lasting<World>().on_emptied; }

void ForEachRoot(FunctionRef<bool(Transform&)> visit) {
  for (const auto& scene : Lasting<World>().loaded) {
    for (Transform& root : scene->Roots()) {
      if (visit(root)) return;
    }
  }
}

void DestroyEverything() {
  ReplaceAllWith(std::make_shared<Scene>(""));
  // Hooks of persistent objects may put new ones in the active scene, so that is emptied once more
  // afterwards.
  Empty(Persistent());
  Empty(Active());
}

}  // namespace Scenes
}  // namespace Engine
