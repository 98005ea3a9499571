/*
 * Moves template objects from tile space into the world and filters or thins them. The two
 * `Generate` methods change the list in place, and `Clone` shares that list, so a template that
 * will be used again needs a `DeepClone` first. Each must run once on a list, since a second call
 * would move the objects again.
 */
#include "worldmap/data/tile_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/random.h"
#include "engine/reflect/type.h"

namespace WorldMap {

using Engine::Vector2;
using Engine::Vector3;

Vector3 TileSimple::GetWorldPos() const {
  // Half a tile is added before scaling: tile (2, 3) has its centre at 2.5 and 3.5 tile widths.
  return OnGround((ToVector({m_x, m_y}) + Vector2{0.5f, 0.5f}) * m_tile_width);
}

void MapObjectData::Describe(Engine::Type<MapObjectData>& type) {
  type.Field("m_template_id", &MapObjectData::m_template_id, Engine::kVisibleToLua)
      .Field("m_pos", &MapObjectData::m_pos, Engine::kVisibleToLua)
      .Field("m_rot_y", &MapObjectData::m_rot_y, Engine::kVisibleToLua)
      .Field("m_scale", &MapObjectData::m_scale, Engine::kVisibleToLua)
      .Field("m_river_flow_direction", &MapObjectData::m_river_flow_direction, Engine::kVisibleToLua)
      .Field("m_lod", &MapObjectData::m_lod, Engine::kVisibleToLua)
      .Field("m_rpgNpcName", &MapObjectData::m_rpgNpcName, Engine::kVisibleToLua)
      .Constructor<std::string, Vector3, float, Vector3, bool, int>()
      .Constructor<MapObjectData>()
      .Factory([](std::string npcName, Vector3 position, int level) {
        return MapObjectData{.m_pos = position, .m_lod = level, .m_rpgNpcName = std::move(npcName)};
      });
}

MapObjects TileData::GetMapObjDataInRange(const Engine::Rect& range) const {
  MapObjects inside;
  std::ranges::copy_if(Objects(), std::back_inserter(inside),
                       [&](const MapObjectData& object) { return range.Contains(object.m_pos.XZ()); });
  return inside;
}

void TileData::GenerateMapObjectData(int tileX, int tileY, float rotY, float width, bool /*bridge*/, bool riverFlow) {
  const float angle = rotY / 180 * Engine::Mathf::kPi;
  const float sin = std::sin(angle);
  const float cos = std::cos(angle);
  const Vector2 centre{width / 2, width / 2};
  const Vector2 corner = ToVector({tileX, tileY}) * width;
  for (MapObjectData& object : *m_map_obj_data_list) {
    const Vector2 arm = object.m_pos.XZ() - centre;
    // Turns clockwise as seen with x to the right and y up: at 90 degrees an arm of (1, 0) becomes
    // (0, -1).
    const Vector2 turned{arm.x * cos + arm.y * sin, arm.y * cos - arm.x * sin};
    object.m_pos = OnGround(turned + centre + corner, object.m_pos.y);
    object.m_rot_y += rotY;
    // A set `riverFlow` keeps the object's flag and a clear one inverts it: false with false gives
    // true.
    object.m_river_flow_direction = object.m_river_flow_direction == riverFlow;
  }
}

void TileData::GenerateRpgNpcData(int tileX, int tileY, float width) {
  for (MapObjectData& object : *m_map_obj_data_list) object.m_pos += OnGround(ToVector({tileX, tileY}) * width);
}

TileData TileData::DeepCloneHalf() const {
  MapObjects half;
  std::ranges::copy_if(Objects(), std::back_inserter(half),
                       [](const MapObjectData&) { return Engine::Random::Range(0, 2) != 1; });
  return TileData(std::move(half));
}

}  // namespace WorldMap
