// The records of the map's static content: a tile, an object on it, and the objects of one tile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "engine/math/geometry.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {

/// What the brief file says of one tile.
struct TileSimple {
  static constexpr size_t m_province_name_count = 4;

  /// The tile's centre.
  Engine::Vector3 GetWorldPos() const;

  int m_x = 0;
  int m_y = 0;
  float m_tile_width = kTileWidth;
  std::string m_tile_id;
  float m_tile_rot = 0;
  bool m_enable_bridge = true;
  bool m_river_flow_direction = false;
  bool m_show_province_name = false;
  /// South-west, south-east, north-west and north-east.
  std::vector<std::string> m_province_name_array = std::vector<std::string>(m_province_name_count);
};

/// An object of a template, measured from its tile's south-west corner, or one that is placed in the world.
struct MapObjectData {
  static void Describe(Engine::Type<MapObjectData>& type);

  std::string m_template_id{};
  Engine::Vector3 m_pos{};
  float m_rot_y = 0;
  Engine::Vector3 m_scale = Engine::Vector3::One();
  bool m_river_flow_direction = true;
  int m_lod = -1;
  std::string m_rpgNpcName{};
};

using MapObjects = std::vector<MapObjectData>;

/// The objects of one tile. Copies share the list.
class TileData {
 public:
  explicit TileData(MapObjects objects = {}) : m_map_obj_data_list(std::make_shared<MapObjects>(std::move(objects))) {}

  const MapObjects& Objects() const { return *m_map_obj_data_list; }
  MapObjects GetMapObjDataInRange(const Engine::Rect& range) const;

  /// Turns the objects about the tile's centre and moves them onto the tile. A clear `riverFlow` reverses their rivers.
  void GenerateMapObjectData(int tileX, int tileY, float rotY, float width, bool bridge, bool riverFlow);
  /// Moves the objects onto the tile without turning them.
  void GenerateRpgNpcData(int tileX, int tileY, float width);

  TileData Clone() const { return *this; }
  TileData DeepClone() const { return TileData(Objects()); }
  /// Each object has an even chance to be copied.
  TileData DeepCloneHalf() const;

 private:
  std::shared_ptr<MapObjects> m_map_obj_data_list;
};

}  // namespace WorldMap
