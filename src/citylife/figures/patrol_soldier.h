// Offers the scripts the city's 24 waypoints, grouped into seven posts and the patrol path from each.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace CityLife {

/// A position is the waypoint's local one plus that of this object's parent. Posts and paths count from 1.
class PatrolSoldier : public Engine::Behaviour {
 public:
  using Waypoint = Engine::Ref<Engine::GameObject>;

  static void Describe(Engine::Type<PatrolSoldier>& type);

  /// Zero before the groups are built, and for a missing waypoint.
  Engine::Vector3 GetSoldierPos(int point) const;
  /// Points (x, z); none for a number that is no path's.
  std::optional<std::vector<Engine::Vector2>> GetSoldierPath(int path);

  void Start() override;
  void Update() override;

  bool m_debug = false;  // only kept for Lua
  std::vector<Waypoint> m_seq_points;
  int m_posNum = 7;
  int m_segmentNum = 12;

 private:
  /// Throws unless the three fields above fit the grouping.
  void Init();
  Engine::Vector3 PositionOf(const Waypoint& waypoint) const;

  std::vector<Waypoint> m_pos;
  std::vector<std::array<Waypoint, 2>> m_segment;
  std::vector<std::vector<Waypoint>> m_path;
  bool m_isInited = false;
};

}  // namespace CityLife
