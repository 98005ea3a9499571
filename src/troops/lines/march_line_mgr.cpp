/*
 * Loads route line objects under one scene root, lists them so that they can be recycled together,
 * and passes points and colours on to them. CreateTroopLine stores the load id on the line itself,
 * and DestroyTroopLine and Clear hand that id back to the asset loader.
 */
#include "troops/lines/march_line_mgr.h"

#include "content/resources/assets_util.h"
#include "engine/reflect/type.h"
#include "troops/lines/march_line.h"

namespace Troop {
namespace {

using Engine::Ref;
using Engine::Vector3;
using Tolvane::AssetsUtil;

constexpr std::string_view kLineRoot = "SceneObject/TroopLine_root";

}  // namespace

Engine::Transform& MarchLineMgr::LineRoot() {
  if (!m_root) m_root = Engine::GameObject::Find(kLineRoot);
  return Engine::Require(m_root, kLineRoot).GetTransform();
}

Ref<MarchLine> MarchLineMgr::CreateTroopLine(const std::string& res_path) {
  // Resolved before the load, so that a missing root throws while there is nothing to give back.
  Engine::Transform& root = LineRoot();
  AssetsUtil::Handle item;
  const int64_t guid = AssetsUtil::LoadGameObject(0, res_path, &item);
  const Ref<MarchLine> line =
      guid != 0 && item->GetGameObject() ? item->GetGameObject()->GetComponent<MarchLine>() : nullptr;
  if (!line) {
    // No line holds the id yet, so it goes back before the throw.
    AssetsUtil::Recycle(guid);
    throw Engine::Error("\"{}\" is no template of a MarchLine", res_path);
  }
  line->GetTransform().SetParent(root);
  line->ResGuid = guid;
  m_lines.push_back(line);
  return line;
}

void MarchLineMgr::SetTroopLinePath(Ref<MarchLine> troopLine, std::vector<Vector3> path) const {
  if (!troopLine || path.size() < 2) return;
  const Vector3 end = path.back();
  const Vector3 last_leg = end - path[path.size() - 2];
  // A last leg from z 0 to z 10 gets a point at 7.5, which gives 0, 7.5, 10. A leg of 2.5 or less
  // stays whole, so one of length zero is never normalised.
  if (Magnitude(last_leg) > EXT_DIS) path.insert(path.end() - 1, end - Normalized(last_leg) * EXT_DIS);
  troopLine->SetPoints(std::move(path));
}

void MarchLineMgr::SetTroopLineColor(Ref<MarchLine> troopLine, float r, float g, float b, float a) const {
  if (troopLine) troopLine->SetColor(r, g, b, a);
}

void MarchLineMgr::DestroyTroopLine(Ref<MarchLine> troopLine) {
  if (!troopLine) return;
  std::erase(m_lines, troopLine);
  AssetsUtil::Recycle(troopLine->ResGuid);
}

void MarchLineMgr::Clear() {
  // The list is emptied before the first recycle, so a change to m_lines meanwhile cannot disturb
  // this loop.
  for (const Ref<MarchLine>& line : std::exchange(m_lines, {})) {
    if (line) AssetsUtil::Recycle(line->ResGuid);
  }
}

void MarchLineMgr::Describe(Engine::Type<MarchLineMgr>& type) {
  SceneSingleton::Describe(type);
  type.Constant("EXT_DIS", EXT_DIS)
      .Method("CreateTroopLine", &MarchLineMgr::CreateTroopLine)
      .Method("SetTroopLinePath", &MarchLineMgr::SetTroopLinePath)
      .Method("SetTroopLineColor", &MarchLineMgr::SetTroopLineColor)
      .Method("DestroyTroopLine", &MarchLineMgr::DestroyTroopLine)
      .Method("Reset", &MarchLineMgr::Reset)
      .Method("Clear", &MarchLineMgr::Clear);
}

}  // namespace Troop
