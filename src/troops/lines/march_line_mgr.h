// Makes, shapes and recycles the route lines that scripts order.
#pragma once

#include <string>
#include <vector>

#include "framework/singleton/scene_singleton.h"

namespace Troop {

class MarchLine;

/// An operation on a line that is missing does nothing.
class MarchLineMgr : public Tolvane::SceneSingleton<MarchLineMgr> {
 public:
  static void Describe(Engine::Type<MarchLineMgr>& type);

  /// A longer last leg is split, so that the line ends in a piece of this length.
  static constexpr float EXT_DIS = 2.5f;

  /// Under "SceneObject/TroopLine_root". Throws when that, the template or its `MarchLine` is missing.
  Engine::Ref<MarchLine> CreateTroopLine(const std::string& res_path);
  /// World positions; fewer than two change nothing.
  void SetTroopLinePath(Engine::Ref<MarchLine> troopLine, std::vector<Engine::Vector3> path) const;
  void SetTroopLineColor(Engine::Ref<MarchLine> troopLine, float r, float g, float b, float a) const;
  void DestroyTroopLine(Engine::Ref<MarchLine> troopLine);
  /// Both recycle every line.
  void Reset() { Clear(); }
  void Clear();

 private:
  Engine::Transform& LineRoot();

  std::vector<Engine::Ref<MarchLine>> m_lines;
  Engine::Ref<Engine::GameObject> m_root;
};

}  // namespace Troop
