#include "troops/units/load_generation.h"

#include "content/resources/assets_util.h"
#include "content/resources/resource_item.h"

namespace Troop {
namespace {

using Engine::GameObject;
using Tolvane::AssetsUtil;
using Tolvane::ResourceItem;

constexpr int kApplicant = 5;
constexpr auto kDestroyWhenRecycled = static_cast<int32_t>(Tolvane::EM_Destroy::Immediately);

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

void LoadGeneration::Renew() {
  if (m_superseded) *std::exchange(m_superseded, nullptr) = true;
}

void LoadGeneration::Request(const std::string& path, Afterlife afterlife, Engine::Callback<void(GameObject&)> arrive) {
  if (!m_superseded) m_superseded = std::make_shared<bool>(false);
  AssetsUtil::LoadGameObjectAsync(
      kApplicant, path, [superseded = m_superseded, afterlife, arrive = std::move(arrive)](ResourceItem& item) mutable {
        const bool wanted = !*std::exchange(superseded, nullptr);
        if (afterlife == Afterlife::Destroyed) item.ChangeEmDestroy(kDestroyWhenRecycled);
        Deliver(item, std::exchange(arrive, nullptr), wanted);
      });
}

void LoadGeneration::Reject(GameObject& instance, const Engine::TypeInfo& missing) {
  RecycleInstance(instance);
  throw Engine::Error("{} has no {}", instance.Name(), missing.FullName());
}

}  // namespace Troop
