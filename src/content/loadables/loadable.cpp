/*
 * Carries a loadable from request to unload. `Load` takes a reference and queues an entry,
 * `UpdateLoadables` updates the queued entries until they are done and completes them, and the
 * last `Release` hands over to `OnUnused`, where a subclass can queue itself for its unload pass.
 */
#include "content/loadables/loadable.h"

#include "content/loadables/asset.h"
#include "content/loadables/bundle.h"
#include "content/loadables/raw_file.h"
#include "content/loadables/scene.h"
#include "content/loadables/scene_object.h"
#include "content/runtime/logger.h"
#include "content/runtime/pass.h"
#include "content/versions/manifest_file.h"

namespace Ostrel {

std::deque<std::shared_ptr<Loadable>> Loadable::Loading;

void Loadable::UpdateLoadables() {
  if (!RunPass(Loading, UpdateUntilDone<Loadable>, [](Loadable& loadable) { loadable.Complete(); })) return;
  Asset::UpdateAssets();
  // Scenes go before scene objects because `Scene::OnUnload` releases its objects, which thereby
  // enter the queue of the next pass.
  Scene::UpdateScenes();
  SceneObject::UpdateObjects();
  Bundle::UpdateBundles();
  RawFile::UpdateFiles();
  ManifestFile::UpdateFiles();
}

void Loadable::Load(bool immediately) {
  mustCompleteOnNextFrame = immediately;
  reference.Retain();
  Add(Engine::Share(*this));
  // A repeated request adds a reference and a queue entry but does not start the load again.
  if (status == LoadableStatus::Wait) Begin();
  if (immediately) LoadImmediate();
}

void Loadable::Begin() {
  Trace("Load");
  progress = 0;
  // Set before `OnLoad`, which may replace it: `RawFile` moves on to `CheckVersion`, and a failing
  // load calls `Finish`.
  status = LoadableStatus::Loading;
  try {
    OnLoad();
  } catch (const std::exception& failure) {
    Finish(failure.what());
  }
}

void Loadable::LoadImmediate() { throw Engine::Error("Operation is not valid"); }

void Loadable::Release() {
  // A surplus release is logged and dropped, so the count stays at zero and `OnUnused` is not run
  // a second time.
  if (reference.unused()) {
    Logger::W("Release {0} {1}.", Logger::ClassName(typeid(*this)), pathOrURL);
    return;
  }
  if (keepAliveOnLoad) return;
  Trace("Release");
  reference.Release();
  if (reference.unused()) OnUnused();
}

void Loadable::ReleaseUnlessFailed() {
  // `Complete` has released, or will release, the reference of a failed request; doing it here as
  // well would take one too many.
  if (error.empty()) Release();
}

void Loadable::Unload() {
  if (status == LoadableStatus::Unloaded) return;
  Trace("Unload");
  OnUnload();
  status = LoadableStatus::Unloaded;
}

void Loadable::Finish(std::string errorCode) {
  error = std::move(errorCode);
  status = error.empty() ? LoadableStatus::SuccessToLoad : LoadableStatus::FailedToLoad;
  progress = 1;
}

void Loadable::Complete() {
  // Read before the callbacks run, since they may change the status. Two requests for one failed
  // loadable have two entries, so this method runs twice and takes the count from 2 to 0.
  const bool failed = status == LoadableStatus::FailedToLoad;
  if (failed) Logger::E("Unable to load {0} {1} with error: {2}", Logger::ClassName(typeid(*this)), pathOrURL, error);
  // The callbacks come first, because the last release drops them.
  Engine::Guarded([this] { OnComplete(); });
  if (failed) Release();
}

bool Loadable::isDone() const {
  return status == LoadableStatus::SuccessToLoad || status == LoadableStatus::FailedToLoad ||
         status == LoadableStatus::Unloaded;
}

void Loadable::Trace(std::string_view step) const {
  if (Logger::Loggable) Logger::I("{} {} {}.", step, Logger::ClassName(typeid(*this)), pathOrURL);
}

}  // namespace Ostrel
