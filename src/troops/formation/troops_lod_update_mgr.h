// Spreads over frames the rebuilds that one zoom step asks of many formations.
#pragma once

#include <deque>

#include "engine/scene/behaviour.h"

namespace Troop {

class Guardian;
class Troops;

/// Each frame it rebuilds at most one troop formation and one guardian.
class TroopsLodUpdateMgr : public Engine::Behaviour {
 public:
  /// A formation waits in the queue once. With no manager in the scene it is not queued.
  static void AddUpdateFormationRequest(Troops& formation);
  static void AddUpdateFormationRequest(Guardian& formation);

  int LodQueueCount() const { return static_cast<int>(m_to_be_update_formation.size()); }

  void OnCreate() override { m_instance = this; }
  void Update() override;

 private:
  static inline Engine::Ref<TroopsLodUpdateMgr> m_instance;

  std::deque<Engine::Ref<Troops>> m_to_be_update_formation;
  std::deque<Engine::Ref<Guardian>> m_to_be_update_formationGuardian;
};

}  // namespace Troop
