// Object trees kept as content, to be copied into the scene. docs/architecture.md shows their JSON.
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Owns a tree of objects that are in no scene and get no hooks. `Instantiate(Root())` brings a copy to life. A
/// `Ref<GameObject>` to another template is good for as long as that asset is loaded.
class Template : public Asset {
 public:
  static void Describe(Type<Template>& type);

  /// An empty root. An importer builds on it with `GameObject::Create` and `AddComponent`.
  explicit Template(std::string name);
  ~Template() override;

  GameObject& Root() const { return *m_root; }

  /// Keeps another template that this one refers to loaded.
  void Retain(std::shared_ptr<Asset> asset) { m_retained.push_back(std::move(asset)); }

 private:
  Ref<GameObject> m_root;
  std::vector<std::shared_ptr<Asset>> m_retained;
};

/// What `Scenes::Load` loads.
class SceneAsset : public Asset {
 public:
  explicit SceneAsset(std::string name);

  /// The children of its root are the scene's roots.
  Template& Objects() const { return *m_objects; }

 private:
  std::unique_ptr<Template> m_objects;
};

}  // namespace Engine
