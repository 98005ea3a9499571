// A large piece: the ground, rivers, trees and buildings of one cell.
#pragma once

#include "worldmap/streaming/map_cell.h"

namespace WorldMap {

class MapCellLarge : public MapRingCell {
 public:
  static constexpr std::string_view m_map_plane_template_prefix = "_TYPE_";
  static constexpr std::string_view m_map_river_template_prefix = "river";
  static constexpr std::string_view m_map_tree_template_prefix = "tree";

  void LoadObject() override;
  void ClearAll() override;
  /// Switches the children named "Collision_building" of its objects, also of those that are still to arrive.
  void ActiveBuildCollisions(bool active);

 private:
  void LoadObjectCallback(Engine::GameObject& instance, const MapObjectData& record);
  void CollectBuildCollisions(const Engine::GameObject& instance);

  std::vector<Engine::Ref<Engine::GameObject>> m_buildCollisions;
  bool m_buildCollisionActive = false;
};

}  // namespace WorldMap
