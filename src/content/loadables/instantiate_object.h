// Loads a template and makes one instance of it. Destroying the instance is what gives the template back.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "content/runtime/operation.h"
#include "engine/scene/game_object.h"

namespace Ostrel {

class Asset;

class InstantiateObject : public Operation {
 public:
  static std::deque<std::shared_ptr<InstantiateObject>> AllObjects;

  static std::shared_ptr<InstantiateObject> InstantiateAsync(const std::string& path);
  /// The instantiation pass: gives back the template of every finished operation whose instance is gone.
  static void UpdateObjects();

  explicit InstantiateObject(std::string asset_path) : path(std::move(asset_path)) {}

  void Start() override;
  void Update() override;
  /// Cancels an unfinished operation; else destroys the instance at once.
  void Destroy();

  const std::string path;
  Engine::Ref<Engine::GameObject> result;

 private:
  std::shared_ptr<Asset> asset;
};

}  // namespace Ostrel
