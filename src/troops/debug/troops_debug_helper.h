// A developer's read-out of one formation: its state and positions as text, and arrows between them.
#pragma once

#include "engine/scene/behaviour.h"

namespace Troop {

class TroopsDebugHelper : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TroopsDebugHelper>& type);

  /// Where the formation is, and where a new order says that it is and is going.
  void UpdateDebugData(int stat, Engine::Vector2 fCurPos, Engine::Vector2 newCurPos,
                       Engine::Vector2 newTargetPos) const;

 private:
  // Each has a text mesh.
  Engine::Ref<Engine::GameObject> m_state;
  Engine::Ref<Engine::GameObject> m_FCP;
  Engine::Ref<Engine::GameObject> m_NCP;
  Engine::Ref<Engine::GameObject> m_NFTP;
  // Each points along its up axis.
  Engine::Ref<Engine::GameObject> m_CNCDirArrow;
  Engine::Ref<Engine::GameObject> m_CNTDirArrow;
  Engine::Ref<Engine::GameObject> m_CNTNDirArrow;
};

}  // namespace Troop
