/*
 * Hands instances that load asynchronously to whoever asked for them, and recycles those that are
 * no longer wanted. A generation shares one flag with the loads it starts. `Renew` sets the flag
 * and lets go of it, and each load reads it on arrival. Both ways of loading end in `Deliver`,
 * which picks between the callback and the resource manager.
 */
#include "troops/units/load_generation.h"

#include <set>

#include "content/resources/assets_util.h"
#include "content/resources/resource_item.h"
#include "content/versions/versions.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Troop {
namespace {

using Engine::GameObject;
using Tolvane::AssetsUtil;
using Tolvane::ResourceItem;

// Two types with the same content, since `Engine::Lasting` is asked for by type and one type could
// not tell the two sets apart.
struct MissingFixedAssets : std::set<std::string, std::less<>> {};
struct RejectedTemplates : std::set<std::string, std::less<>> {};

constexpr int kApplicant = 5;
constexpr auto kDestroyWhenRecycled = static_cast<int32_t>(Tolvane::EM_Destroy::Immediately);

// A load that brought no instance ends here without a call to `arrive`.
void Deliver(ResourceItem& item, const Engine::Callback<void(GameObject&)>& arrive, bool wanted) {
  const Engine::Ref<GameObject> instance = item.GetGameObject();
  if (!instance) return;
  if (wanted && arrive.IsAlive()) {
    arrive(*instance);
  } else {
    AssetsUtil::Recycle(item.guid);
  }
}

}  // namespace

bool RequireFixedAsset(const std::string& path, std::string_view what) {
  if (Ostrel::Versions::GetAsset(path)) return true;
  if (Engine::Lasting<MissingFixedAssets>().insert(path).second) {
    Engine::Log::Warning("the content has no {}: add {} (docs/troops.md lists the assets that troops load by name)",
                         path, what);
  }
  return false;
}

void LoadInstance(const std::string& path, Engine::Callback<void(GameObject&)> arrive) {
  AssetsUtil::LoadGameObjectAsync(kApplicant, path,
                                  [arrive = std::move(arrive)](ResourceItem& item) { Deliver(item, arrive, true); });
}

bool RecycleInstance(const Engine::Ref<GameObject>& instance) {
  return instance && AssetsUtil::RecycleInstanceID(instance.InstanceId());
}

bool RecycleInstance(const Engine::Ref<Engine::Component>& part) {
  return part && RecycleInstance(part->GetGameObject());
}

void PutOn(Engine::Transform& part, Engine::Transform& holder) {
  part.SetParent(holder, false);
  part.SetLocalPosition({});
  part.SetLocalRotation({});
}

// Loads under way keep their own shares of the flag, so they still see it set. The next `Request`
// makes a fresh one.
void LoadGeneration::Renew() {
  if (m_superseded) *std::exchange(m_superseded, nullptr) = true;
}

void LoadGeneration::Request(const std::string& path, Afterlife afterlife, Engine::Callback<void(GameObject&)> arrive) {
  if (!m_superseded) m_superseded = std::make_shared<bool>(false);
  AssetsUtil::LoadGameObjectAsync(
      kApplicant, path, [superseded = m_superseded, afterlife, arrive = std::move(arrive)](ResourceItem& item) mutable {
        // Gives up the share before `arrive` runs, so that `IsLoading` no longer counts this load
        // inside the callback.
        const bool wanted = !*std::exchange(superseded, nullptr);
        // Set before `Deliver`, which may recycle the instance at once.
        if (afterlife == Afterlife::Destroyed) item.ChangeEmDestroy(kDestroyWhenRecycled);
        Deliver(item, std::exchange(arrive, nullptr), wanted);
      });
}

// Every slot of a formation asks for its unit, so the same mistake would arrive many times.
void LoadGeneration::Reject(GameObject& instance, const Engine::TypeInfo& missing) {
  // Read before the recycling, after which the instance may be gone.
  const std::string name = Engine::ReplaceAll(instance.Name(), "(Clone)", "");
  RecycleInstance(instance);
  if (!Engine::Lasting<RejectedTemplates>().insert(name + "/" + missing.FullName()).second) return;
  Engine::Log::Error("{} has no {}, for which the troops load it (docs/troops.md lists what their templates hold)",
                     name, missing.FullName());
}

}  // namespace Troop
