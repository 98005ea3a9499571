#include "troops/formation/troops_lod_update_mgr.h"

#include <algorithm>

#include "troops/formation/troops.h"
#include "troops/guardian/guardian.h"

namespace Troop {
namespace {

using Engine::Ref;

template <class Formation>
void EnqueueOnce(std::deque<Ref<Formation>>& queue, Formation& formation) {
  if (std::ranges::find(queue, Ref(&formation)) == queue.end()) queue.emplace_back(formation);
}

template <class Formation>
Ref<Formation> Dequeue(std::deque<Ref<Formation>>& queue) {
  if (queue.empty()) return nullptr;
  const Ref<Formation> first = queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

void TroopsLodUpdateMgr::AddUpdateFormationRequest(Troops& formation) {
  if (m_instance) EnqueueOnce(m_instance->m_to_be_update_formation, formation);
}

void TroopsLodUpdateMgr::AddUpdateFormationRequest(Guardian& formation) {
  if (m_instance) EnqueueOnce(m_instance->m_to_be_update_formationGuardian, formation);
}

void TroopsLodUpdateMgr::Update() {
  // Its enemy may be anywhere in the queue, so a formation pairs its units only once all of that is served.
  if (const auto troops = Dequeue(m_to_be_update_formation)) troops->UpdateLodNow(LodQueueCount());
  if (const auto guardian = Dequeue(m_to_be_update_formationGuardian)) guardian->UpdateLodNow();
}

}  // namespace Troop
