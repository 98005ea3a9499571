// The dynamic piece: one object for each tile that the camera sees from afar, and the fillers beyond the map's edge.
#pragma once

#include "worldmap/data/map_files.h"
#include "worldmap/streaming/map_cell.h"

namespace WorldMap {

class MapCellDynamic : public MapCell {
 public:
  /// Drops what has left the main camera's footprint and loads the objects of `tiles` that have entered it.
  void UpdatePiece(int level, float tileWidth, const TileTable& tiles);
  void ClearAll() override;
  /// Only clears: the map manager destroys the object.
  void DestroySelf() { ClearAll(); }

 private:
  struct PositionHash {
    size_t operator()(Engine::Vector3 position) const;
  };
  template <class Value>
  using ByPosition = Engine::OrderedMap<Engine::Vector3, Value, PositionHash>;

  static bool IsListed(const std::string& templateName, const MapObjectData& record);
  void DropSlotsOutside(const Engine::Rect& footprint);
  void Fill(const MapObjectData& record, const std::string& templateName);
  void LoadObjectCallback(Engine::GameObject& instance, const MapObjectData& record) const;

  ByPosition<int64_t> m_tile_obj_dic;  // The handle of each object, loaded or not.
  ByPosition<MapObjectData> extra_piece_data_dic;
};

}  // namespace WorldMap
