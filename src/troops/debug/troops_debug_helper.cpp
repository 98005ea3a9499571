/*
 * Shows the numbers of one formation order on four text labels and three arrows. Each call to
 * UpdateDebugData rewrites all of them from its arguments, and nothing is kept between calls.
 */
#include "troops/debug/troops_debug_helper.h"

#include <array>

#include "engine/reflect/type.h"
#include "engine/ui/text_mesh.h"

namespace Troop {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// Indexed by the `stat` of UpdateDebugData, so the order matters.
constexpr std::array kStateNames{"Idle", "Move", "Fight", "Dead"};

void Write(const GameObject& label, std::string text) {
  label.GetComponent<Engine::TextMesh>()->text = std::move(text);
}

void Point(const GameObject& arrow, Vector2 direction) { arrow.GetTransform().SetUp({direction.x, direction.y, 0}); }

}  // namespace

void TroopsDebugHelper::Describe(Engine::Type<TroopsDebugHelper>& type) {
  type.Field("m_state", &TroopsDebugHelper::m_state)
      .Field("m_FCP", &TroopsDebugHelper::m_FCP)
      .Field("m_NCP", &TroopsDebugHelper::m_NCP)
      .Field("m_NFTP", &TroopsDebugHelper::m_NFTP)
      .Field("m_CNCDirArrow", &TroopsDebugHelper::m_CNCDirArrow)
      .Field("m_CNTDirArrow", &TroopsDebugHelper::m_CNTDirArrow)
      .Field("m_CNTNDirArrow", &TroopsDebugHelper::m_CNTNDirArrow);
}

void TroopsDebugHelper::UpdateDebugData(int stat, Vector2 fCurPos, Vector2 newCurPos, Vector2 newTargetPos) const {
  // A state outside 0 to 3 clears the label instead of reading past the names.
  Write(*m_state, stat >= 0 && stat < std::ssize(kStateNames) ? kStateNames[stat] : "");
  Write(*m_FCP, ToText(fCurPos));
  Write(*m_NCP, ToText(newCurPos));
  Write(*m_NFTP, ToText(newTargetPos));
  // When the two positions nearly coincide there is no direction to show, so the arrow is hidden
  // and not turned.
  m_CNCDirArrow->SetActive(!Approximately(fCurPos, newCurPos));
  if (m_CNCDirArrow->ActiveSelf()) Point(*m_CNCDirArrow, newCurPos - fCurPos);
  Point(*m_CNTDirArrow, newTargetPos - fCurPos);
  Point(*m_CNTNDirArrow, newTargetPos - newCurPos);
}

}  // namespace Troop
