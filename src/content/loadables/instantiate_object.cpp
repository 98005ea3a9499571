/*
 * Runs an asset load followed by one instantiation, and keeps the operation listed until its
 * instance is gone. `Start` requests the template and enters the operation in `AllObjects`,
 * `Update` polls the asset and makes the instance, and `UpdateObjects` sweeps the list and calls
 * `Destroy` to return the template's reference.
 */
#include "content/loadables/instantiate_object.h"

#include "content/loadables/asset.h"
#include "content/runtime/pass.h"
#include "engine/assets/template.h"

namespace Ostrel {

std::deque<std::shared_ptr<InstantiateObject>> InstantiateObject::AllObjects;

std::shared_ptr<InstantiateObject> InstantiateObject::InstantiateAsync(const std::string& path) {
  return Launch<InstantiateObject>(path);
}

void InstantiateObject::UpdateObjects() {
  // Failed and cancelled operations match too, since they are done and have no result.
  RunPass(
      AllObjects, [](InstantiateObject& object) { return object.isDone() && !object.result; },
      [](InstantiateObject& object) { object.Destroy(); });
}

void InstantiateObject::Start() {
  Operation::Start();
  asset = Asset::LoadAsync(path, Engine::TypeOf<Engine::GameObject>());
  AllObjects.push_back(Engine::Share(*this));
}

void InstantiateObject::Update() {
  if (isDone()) return;
  if (!asset) {
    Finish("asset == null");
    return;
  }
  progress = asset->progress;
  if (!asset->isDone()) return;
  if (!asset->error.empty()) {
    Finish("asset.status == LoadableStatus.LoadFailed");
  } else if (const auto original = asset->Get<Engine::Template>()) {
    result = Engine::Instantiate(original->Root());
    Finish();
  } else {
    Finish("asset.asset == null");
  }
}

void InstantiateObject::Destroy() {
  if (!isDone()) {
    // The asset is kept here. Being done without a result, the operation is then picked by
    // `UpdateObjects`, whose call of `Destroy` takes the path below and releases it.
    Finish("User Cancelled");
    return;
  }
  Engine::DestroyImmediate(std::exchange(result, nullptr));
  if (asset) std::exchange(asset, nullptr)->ReleaseUnlessFailed();
}

}  // namespace Ostrel
