/*
 * Runs the content passes in a fixed order each frame: downloads, loadables, operations, then the
 * subscribers.
 */
#include "content/runtime/updater.h"

#include "content/download/download.h"
#include "content/loadables/loadable.h"
#include "content/runtime/operation.h"

namespace Ostrel {

void Updater::InitializeOnLoad() {
  if (Engine::FindObjectOfType<Updater>()) return;
  Engine::DontDestroyOnLoad(Engine::GameObject::Create("Updater")->AddComponent<Updater>());
}

void Updater::Update() {
  // Must come first: `busy` measures the budget, shared by the passes, from this moment.
  time = Engine::Time::Real();
  Download::UpdateDownloads();
  Loadable::UpdateLoadables();
  Operation::UpdateOperations();
  update.FireGuarded();
}

void Updater::OnDestroy() { Download::ClearAllDownloads(); }

}  // namespace Ostrel
