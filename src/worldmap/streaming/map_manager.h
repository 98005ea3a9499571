// The scripts' one door to the map's static content: reads its files and streams its pieces around the view centre.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "framework/singleton/scene_singleton.h"
#include "worldmap/data/provinces.h"
#include "worldmap/nobuild/no_build_data.h"
#include "worldmap/streaming/placed_tiles.h"

namespace Engine {
class TextAsset;
}

namespace WorldMap {

class MapCellDynamic;
class MapCellLarge;
class MapCellSmall;
class NoBuildGrids;

/// A city, as far as the groves care.
struct MapTownItem : Engine::Shared {
  static void Describe(Engine::Type<MapTownItem>& type);

  MapTownItem(Engine::Vector2 position, float radius) : m_pos(position), m_remove_grove_distance(radius) {}

  Engine::Vector2 m_pos;
  float m_remove_grove_distance;
};

/// A 2D point is a place on the ground: its y is the world's z.
class MapManager : public Tolvane::SceneSingleton<MapManager> {
 public:
  static void Describe(Engine::Type<MapManager>& type);

  using Done = Engine::Callback<void()>;
  using NoBuildTable = Engine::OrderedMap<std::string, std::shared_ptr<NoBuildGrids>>;

  static constexpr std::string_view MAPDATA_PATH = "Assets/Arts/land/MapData/";

  /// Tiles a side of the blocks that later brief files describe, and tiles a row of the no-build grid. A brief that
  /// does not fit it is read as it is, with a warning.
  void SetMapWidth(int width) { m_server_width = width; }
  void ClearMapTileBrief() { m_tables.ClearBrief(); }

  /// The readers that end in 2 take the binary form. A missing or faulty file never calls `done`. Streaming starts with
  /// the first template file. A tile type that the brief names and the templates lack is logged as an error, once for
  /// each template file, before `done` runs.
  void ReadMapBriefDataFromFile2(const std::string& name, int blockX, int blockY, const Done& done);
  void ReadMapBriefDataFromFile(const std::string& name, int blockX, int blockY, const Done& done);
  void ReadMapDataFromFile2(const std::string& name, const Done& done);
  void ReadMapDataFromFile(const std::string& name, const Done& done);

  /// A change makes the next frame rebuild every piece. Throws unless both are positive and finite.
  void UpdatePieceWidth(float pieceWidth, float planeWidth);
  /// These do their work when `position` has entered another cell. They throw when it is not finite.
  void UpdateTile(Engine::Vector3 position);
  void UpdatePiece(Engine::Vector3 position);
  void ActiveBuildCollisions(bool active);
  /// Removes all pieces and cities. No piece returns until the view enters another cell or the widths change.
  void ClearCiity();

  /// The NPC points of the large-piece cell that holds `point`.
  MapObjects GetRpgNpcData(Engine::Vector2 point) const;

  std::vector<ProvinceName> GetMapProvinceNameStruct() const { return ProvinceLabels(m_tables.m_dict_map_tile_brief); }
  std::string GetMapProvinceName(Engine::Vector2 point) const {
    return ProvinceAt(m_tables.m_dict_map_tile_brief, point);
  }
  int GetMapZone(Engine::Vector2 point) const { return ZoneOf(GetMapProvinceName(point)); }
  int GetMapZoneLevel(Engine::Vector2 point) const { return ZoneLevelOf(GetMapProvinceName(point)); }

  /// Clears the groves within `radius`. A city that stands at that point already keeps its radius.
  void AddCity(const std::string& id, float x, float z, float radius);
  /// Its groves return when their piece is next loaded.
  void RemoveCity(const std::string& id) { m_city_dict.Remove(id); }
  void UpdateGrove(float x, float z, float radius);
  bool IsInCityRange(Engine::Vector2 point) const;

  /// Makes the no-build table follow the tiles whose planes are placed, but for the map's outermost ring.
  void UpdateNoBuildGrids();
  const NoBuildTable& NoBuildTiles() const { return m_current_no_build_object; }

  void Update() override;
  void OnDestroy() override;

  Engine::OrderedMap<std::string, std::shared_ptr<MapTownItem>> m_city_dict;

 private:
  template <class Piece>
  using Ring = Engine::OrderedMap<int, Engine::Ref<Piece>>;
  using Parser = Engine::Callback<void(const Engine::TextAsset& file, const std::string& path)>;

  static void ReadFile(const std::string& name, const Parser& parse);
  void ClearTemplates();
  void ReportBriefSize(const std::string& path, bool text);
  void ReportMissingTypes();

  template <class Piece>
  void RebuildRing(Ring<Piece>& ring, Pos2 centre, void (MapManager::*create)(Pos2 cell));
  void CreateSmallPiece(Pos2 cell);
  void CreateLargePiece(Pos2 cell);
  Engine::Ref<Engine::GameObject> CreatePieceObject(std::string name, Engine::Vector3 position);
  void UpdateDynamicPiece(Pos2 tile);
  Engine::Transform& GetLandRoot();

  int m_server_width = 30;
  bool m_load_data_done = false;
  bool m_force_update_once = false;
  MapTables m_tables;
  std::string m_template_file;             // the path of the last template file read
  std::set<std::string> m_reported_types;  // missing from it
  PlacedTiles m_placed;
  NoBuildTable m_current_no_build_object;
  std::optional<NoBuildData> m_noBuildData;

  // The centres of the cells in which each kind of work was last done.
  Engine::Vector2 m_current_tile_center;
  Engine::Vector2 m_current_piece_center;
  Engine::Vector2 m_current_large_piece_center;
  Engine::Vector2 m_current_dynamic_piece_center;

  float m_piece_width = 45;
  float m_piece_plane_width = 90;
  Ring<MapCellSmall> m_map_piece;
  Ring<MapCellLarge> m_map_piece_large;
  Engine::Ref<MapCellDynamic> m_dynamic_piece;
  Engine::Ref<Engine::Transform> m_land_root;
  std::string m_land_root_path = "SceneObject/land_root";
  bool m_buildCollisionActive = false;
};

/// `ClientUtils.mapManager`: made on first use, and gone with the scene.
MapManager& TheMap();

}  // namespace WorldMap
