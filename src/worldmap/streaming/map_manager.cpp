/*
 * Reads the map's brief and template files into m_tables and keeps rings of pieces around the view
 * centre. Once a template file has been read, Update passes the view centre first to UpdateTile,
 * which fills m_placed from the tables, and then to UpdatePiece, which builds pieces from
 * m_placed; the order matters, as new pieces would otherwise be filled from the old selection.
 * Large, small and dynamic pieces each follow a grid of their own and are touched when the centre
 * enters another cell or m_force_update_once is set. Cities and no-build grids are kept beside
 * this, and cities decide which groves stay.
 */
#include "worldmap/streaming/map_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/resources/assets_util.h"
#include "engine/application/application.h"
#include "engine/assets/asset.h"
#include "engine/base/files.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "framework/utils/client_utils.h"
#include "worldmap/camera/world_camera.h"
#include "worldmap/data/map_check.h"
#include "worldmap/lod/level_detail_camera.h"
#include "worldmap/nobuild/no_build_grids.h"
#include "worldmap/streaming/map_cell_dynamic.h"
#include "worldmap/streaming/map_cell_large.h"
#include "worldmap/streaming/map_cell_small.h"

namespace WorldMap {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::TextAsset;
using Engine::Vector2;
using Engine::Vector3;
using Tolvane::AssetsUtil;

const char* const kNoBuildFile = "Arts/land/MapData/nobuild_data.bytes";

/// In the order in which their pieces are made.
constexpr std::array<Pos2, 9> kRingCells{
    {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
/// Keeps a script's wild position from overflowing the piece keys.
constexpr int kFarthestCell = 1 << 22;

/// Distinct for cells from -1 to 254.
int GetPieceKey(Pos2 cell) { return cell.x + 256 * cell.y + 257; }

/// Truncates toward zero, so the first cell reaches as far west and south of the origin as it does east and north.
Pos2 CellOf(Vector2 point, float width) {
  const auto index = [width](float at) {
    return std::clamp(Engine::Mathf::ToInt(at / width), -kFarthestCell, kFarthestCell);
  };
  return {index(point.x), index(point.y)};
}

// Cell (2, 1) at width 45 has its centre at (112.5, 67.5).
Vector2 CentreOf(Pos2 cell, float width) { return Vector2{width / 2, width / 2} + ToVector(cell) * width; }

Vector2 GetCenterByPos(Vector3 position, float width) {
  // Refused before the division and the conversion to int, for which NaN has no meaningful cell.
  if (!IsFinite(position.XZ())) throw Engine::Error("{} is no place on the map", ToText(position));
  return CentreOf(CellOf(position.XZ(), width), width);
}

/// A copy of a ring's live pieces, to walk while their objects' hooks run.
template <class Piece>
std::vector<Ref<Piece>> PiecesOf(const Engine::OrderedMap<int, Ref<Piece>>& ring) {
  std::vector<Ref<Piece>> pieces;
  for (const auto& [key, piece] : ring) {
    if (piece) pieces.push_back(piece);
  }
  return pieces;
}

void WriteDump(std::string_view fileName, std::string_view text) {
  try {
    Engine::Files::Write(fmt::format("{}/{}", Engine::Application::ContentPath(), fileName), text);
  } catch (const Engine::Error& error) {
    // A dump that cannot be written costs a warning and nothing else; the tables are already
    // filled by then.
    Engine::Log::Warning("{}", error.what());
  }
}

}  // namespace

void MapTownItem::Describe(Engine::Type<MapTownItem>& type) {
  // The quoted names are what reflection goes by, so they must stay as they are when a C++ member
  // is renamed.
  type.Constructor<Vector2, float>()
      .Property("m_pos", &MapTownItem::m_pos)
      .Property("m_remove_grove_distance", &MapTownItem::m_remove_grove_distance);
}

void MapManager::Describe(Engine::Type<MapManager>& type) {
  SceneSingleton::Describe(type);
  type.Property("m_city_dict", &MapManager::m_city_dict)
      .Method("SetMapWidth", &MapManager::SetMapWidth)
      .Method("ClearMapTileBrief", &MapManager::ClearMapTileBrief)
      .Method("ReadMapBriefDataFromFile2", &MapManager::ReadMapBriefDataFromFile2, {nullptr})
      .Method("ReadMapBriefDataFromFile", &MapManager::ReadMapBriefDataFromFile, {nullptr})
      .Method("ReadMapDataFromFile2", &MapManager::ReadMapDataFromFile2, {nullptr})
      .Method("ReadMapDataFromFile", &MapManager::ReadMapDataFromFile, {nullptr})
      .Method("UpdatePieceWidth", &MapManager::UpdatePieceWidth)
      .Method("UpdateTile", &MapManager::UpdateTile)
      .Method("UpdatePiece", &MapManager::UpdatePiece)
      .Method("ActiveBuildCollisions", &MapManager::ActiveBuildCollisions)
      .Method("ClearCiity", &MapManager::ClearCiity)
      .Method("GetRpgNpcData", &MapManager::GetRpgNpcData)
      .Method("GetMapProvinceNameStruct", &MapManager::GetMapProvinceNameStruct)
      .Method("GetMapProvinceName", &MapManager::GetMapProvinceName)
      .Method("GetMapZone", &MapManager::GetMapZone)
      .Method("GetMapZoneLevel", &MapManager::GetMapZoneLevel)
      .Method("AddCity", &MapManager::AddCity)
      .Method("RemoveCity", &MapManager::RemoveCity)
      .Method("UpdateGrove", &MapManager::UpdateGrove)
      .Method("UpdateNoBuildGrids", &MapManager::UpdateNoBuildGrids)
      .Method("Update", &MapManager::Update)
      .Method("OnDestroy", &MapManager::OnDestroy);
}

MapManager& TheMap() { return *Client::ClientUtils::SceneManager<MapManager>(); }

// Reading

void MapManager::ReadFile(const std::string& name, const Parser& parse) {
  // The name "brief" becomes "Assets/Arts/land/MapData/brief.bytes".
  const std::string path = fmt::format("{}{}.bytes", MAPDATA_PATH, name);
  AssetsUtil::LoadTextAsync(kMapApplicant, path, [parse, path](Tolvane::ResourceItem& item) {
    const auto file = item.GetTextAsset();
    // The handle goes back before parsing starts, so an exception from the parser cannot skip this
    // step. The asset itself is held by `file` until the end.
    AssetsUtil::Recycle(item.guid);
    try {
      // A MapFileError ends here as a log entry, and since `done` is called at the end of the
      // parser, it is not reached. Other kinds of exception pass on.
      parse(Engine::Require(file, "the map data"), path);
    } catch (const MapFileError& fault) {
      Engine::Log::Error("{}: {}", path, fault.what());
    }
  });
}

void MapManager::ReadMapBriefDataFromFile2(const std::string& name, int blockX, int blockY, const Done& done) {
  const auto parse = [=](MapManager& self, const TextAsset& file, const std::string& path) {
    // The width is read when the file arrives, not when it was asked for, so a SetMapWidth in
    // between takes effect here.
    self.m_tables.ReadBinaryBrief(file.Bytes(), {blockX, blockY, self.m_server_width}, path);
    self.ReportBriefSize(path, false);
    done();
  };
  ReadFile(name, {this, parse});
}

void MapManager::ReadMapBriefDataFromFile(const std::string& name, int blockX, int blockY, const Done& done) {
  const auto parse = [=](MapManager& self, const TextAsset& file, const std::string& path) {
    self.m_tables.ReadTextBrief(file.Text(), {blockX, blockY, self.m_server_width}, path);
    self.ReportBriefSize(path, true);
    done();
    // Comes after `done`, so whoever waits for the tables is not held up by writing the dump.
    WriteDump("brief_data.txt", self.m_tables.DumpBrief());
  };
  ReadFile(name, {this, parse});
}

void MapManager::ReadMapDataFromFile2(const std::string& name, const Done& done) {
  // The level is taken at the time of the call, unlike the map width in the brief readers: a zoom
  // during the load does not change which level is read.
  const auto parse = [done, level = LevelDetailCamera::MapLevel()](MapManager& self, const TextAsset& file,
                                                                   const std::string& path) {
    self.m_tables.ReadBinaryTemplates(file.Bytes(), level);
    // The path and the emptied set must be in place before the report, which names this file and
    // skips types already in the set.
    self.m_template_file = path;
    self.m_reported_types.clear();
    self.ReportMissingTypes();
    self.m_load_data_done = true;
    done();
  };
  // The old templates go at once, so the tables stay empty until the file arrives.
  ClearTemplates();
  // ClearTemplates leaves the NPC points alone, so this reader clears them itself; the text reader
  // keeps them.
  m_tables.m_dict_map_tile_sample_data_rpgnpc.Clear();
  ReadFile(name, {this, parse});
}

void MapManager::ReadMapDataFromFile(const std::string& name, const Done& done) {
  const auto parse = [done, level = LevelDetailCamera::MapLevel()](MapManager& self, const TextAsset& file,
                                                                   const std::string& path) {
    self.m_tables.ReadTextTemplates(file.Text(), level);
    self.m_template_file = path;
    self.m_reported_types.clear();
    self.ReportMissingTypes();
    self.m_load_data_done = true;
    done();
    WriteDump("tile_data.txt", self.m_tables.DumpTemplates());
  };
  ClearTemplates();
  ReadFile(name, {this, parse});
}

void MapManager::ReportBriefSize(const std::string& path, bool text) {
  if (const auto mismatch = WidthMismatch(m_tables.m_last_brief, text, m_server_width))
    Engine::Log::Warning("{}: {}", path, *mismatch);
  // Without a template file there is nothing to compare with. The template readers make the same
  // check, so the brief and the templates may arrive in either order.
  if (!m_template_file.empty()) ReportMissingTypes();
}

void MapManager::ReportMissingTypes() {
  for (const MissingType& missing :
       MissingTypes(m_tables.m_dict_map_tile_brief, m_tables.m_dict_map_tile_sample_data_tile_plane)) {
    // The insert fails for a type already reported against this template file, which keeps a
    // second brief from logging it again.
    if (!m_reported_types.insert(missing.type).second) continue;
    // The origin may be unknown; the message then names "the map brief" and record 0.
    const TileOrigin* origin = m_tables.m_brief_origin.Find(missing.firstKey);
    Engine::Log::Error(
        "{}: record {} (tile {}), field tileTypeId: tile type \"{}\" is not in {}, so {} tiles of it stay "
        "empty",
        origin ? origin->file : "the map brief", origin ? origin->record : 0, missing.firstKey, missing.type,
        m_template_file, missing.tiles);
  }
}

void MapManager::ClearTemplates() {
  m_tables.m_dict_map_tile_sample_data_tile_plane.Clear();
  m_tables.m_dict_map_tile_sample_data_adorning.Clear();
  m_tables.m_dict_map_tile_sample_data_brief.Clear();
}

// Streaming

void MapManager::Update() {
  if (!m_load_data_done) return;
  const auto camera = Client::WorldCamera::Instance(false);
  // Nothing streams while the camera travels to a target, so the cells it passes on the way are
  // not loaded. A pending forced update stays pending.
  if (camera->IsMovingToPos()) return;
  const Vector3 centre = camera->GetViewCenter();
  UpdateTile(centre);
  UpdatePiece(centre);
  // Cleared last, because both calls above read it. If one of them throws, the flag stays set and
  // the next frame tries again.
  m_force_update_once = false;
}

void MapManager::UpdatePieceWidth(float pieceWidth, float planeWidth) {
  if (!IsFinite(Vector2{pieceWidth, planeWidth}) || pieceWidth <= 0 || planeWidth <= 0) {
    throw Engine::Error("map pieces cannot be {} and {} wide", pieceWidth, planeWidth);
  }
  // Compared before the new widths are stored. The flag is set but not reset here, so repeating
  // the same widths does not cancel a rebuild that is still due.
  if (pieceWidth != m_piece_width || planeWidth != m_piece_plane_width) m_force_update_once = true;
  m_piece_width = pieceWidth;
  m_piece_plane_width = planeWidth;
}

void MapManager::UpdateTile(Vector3 position) {
  const Vector2 centre = GetCenterByPos(position, m_piece_width);
  // The same cell means the same selection, so the read is skipped unless an update is forced.
  if (Approximately(centre, m_current_tile_center) && !m_force_update_once) return;
  m_placed.ReadData(m_tables, CellOf(centre, kTileWidth), LevelDetailCamera::MapLevel(), m_piece_width,
                    m_piece_plane_width);
  // Stored after the read, so a read that throws is tried again on the next call.
  m_current_tile_center = centre;
}

void MapManager::UpdatePiece(Vector3 position) {
  // The three grids move separately. At the default widths of 45 and 90, going from x = 40 to x =
  // 50 enters small cell 1 but stays in large cell 0, so the small ring changes and the large one
  // does not.
  const auto follow = [&](Vector2& streamed, float width, const auto& stream) {
    const Vector2 centre = GetCenterByPos(position, width);
    if (Approximately(centre, streamed) && !m_force_update_once) return;
    stream(CellOf(centre, width));
    // Noted after the work, so a cell whose streaming threw does not count as done.
    streamed = centre;
  };
  follow(m_current_large_piece_center, m_piece_plane_width,
         [this](Pos2 cell) { RebuildRing(m_map_piece_large, cell, &MapManager::CreateLargePiece); });
  follow(m_current_piece_center, m_piece_width,
         [this](Pos2 cell) { RebuildRing(m_map_piece, cell, &MapManager::CreateSmallPiece); });
  follow(m_current_dynamic_piece_center, kTileWidth, [this](Pos2 tile) { UpdateDynamicPiece(tile); });
}

// Pieces that lie in both the old and the new 3 by 3 block are kept with their objects. When the
// centre goes from cell (5, 5) to (6, 5), the three pieces at x = 4 leave, three are made at x = 7
// and six stay. A forced update replaces all nine.
template <class Piece>
void MapManager::RebuildRing(Ring<Piece>& ring, Pos2 centre, void (MapManager::*create)(Pos2)) {
  // Listed first, because removing entries inside the walk would disturb it.
  std::vector<std::pair<int, Ref<Piece>>> leaving;
  for (const auto& entry : ring) {
    const bool stays =
        std::ranges::any_of(kRingCells, [&](Pos2 offset) { return GetPieceKey(centre + offset) == entry.first; });
    if (m_force_update_once || !stays) leaving.emplace_back(entry);
  }
  for (const auto& [key, piece] : leaving) {
    // Out of the ring before it is destroyed, so hooks that run meanwhile do not find a dying
    // piece there.
    ring.Remove(key);
    if (piece) piece->DestroySelf();
  }
  // The offsets start with {0, 0}, so the piece under the view centre asks for its objects before
  // its neighbours do.
  for (const Pos2 offset : kRingCells) {
    if (!ring.Contains(GetPieceKey(centre + offset))) (this->*create)(centre + offset);
  }
}

void MapManager::CreateSmallPiece(Pos2 cell) {
  const auto piece =
      CreatePieceObject(fmt::format("MapPiece_{0}_{1}", cell.x, cell.y), OnGround(CentreOf(cell, m_piece_width)))
          ->AddComponent<MapCellSmall>();
  // Registered before its objects load, so a hook that walks the ring during the load meets this
  // piece too.
  m_map_piece.Set(GetPieceKey(cell), piece);
  // Must come before LoadObject: a grove can arrive inside that call, and its arrival runs this
  // test.
  piece->SetInCityRangeFun({this, &MapManager::IsInCityRange});
  piece->AddObject(m_placed.GetDataInRange(piece->GetRect(m_piece_width)));
  piece->LoadObject();
}

void MapManager::CreateLargePiece(Pos2 cell) {
  const auto piece = CreatePieceObject(fmt::format("MapPieceLarge_{0}_{1}", cell.x, cell.y),
                                       OnGround(CentreOf(cell, m_piece_plane_width)))
                         ->AddComponent<MapCellLarge>();
  // A new piece starts with collisions off, so the current state is handed over before its first
  // object can arrive.
  piece->ActiveBuildCollisions(m_buildCollisionActive);
  m_map_piece_large.Set(GetPieceKey(cell), piece);
  piece->AddObject(m_placed.GetTilePlaneDataInRange(piece->GetRect(m_piece_plane_width)));
  piece->LoadObject();
}

// One dynamic piece serves the whole map. It is made on first need or after ClearCiity and then
// reused, so its name keeps the tile it was made for.
void MapManager::UpdateDynamicPiece(Pos2 tile) {
  const int level = LevelDetailCamera::MapLevel();
  if (!m_dynamic_piece) {
    m_dynamic_piece =
        CreatePieceObject(fmt::format("dynamic_piece_{0}_{1}", tile.x, tile.y), {})->AddComponent<MapCellDynamic>();
  }
  // A forced update has to drop the slots first, since UpdatePiece skips positions that are
  // already taken.
  if (m_force_update_once) m_dynamic_piece->ClearAll();
  m_dynamic_piece->UpdatePiece(level, kTileWidth, m_placed.GetMapDataTile(level));
}

Ref<GameObject> MapManager::CreatePieceObject(std::string name, Vector3 position) {
  // Looked up before the object is made, so a missing root leaves no stray object in the scene.
  Engine::Transform& root = GetLandRoot();
  const auto object = GameObject::Create(std::move(name));
  object->GetTransform().SetPosition(position);
  object->GetTransform().SetParent(root);
  return object;
}

Engine::Transform& MapManager::GetLandRoot() {
  // The search by path runs once and again when the kept reference has died.
  if (!m_land_root) m_land_root = Engine::Require(GameObject::Find(m_land_root_path), m_land_root_path).GetTransform();
  return *m_land_root;
}

void MapManager::ActiveBuildCollisions(bool active) {
  // Kept as well as passed on, because CreateLargePiece gives it to pieces made later.
  m_buildCollisionActive = active;
  for (const auto& piece : PiecesOf(m_map_piece_large)) piece->ActiveBuildCollisions(active);
}

void MapManager::ClearCiity() {
  // The member is emptied first, so a hook that runs during the clearing sees no dynamic piece.
  if (const auto piece = std::exchange(m_dynamic_piece, {})) {
    piece->ClearAll();
    // The dynamic piece's own clearing recycles its objects but leaves its host object, which is
    // destroyed here.
    Engine::Destroy(piece->GetGameObject());
  }
  for (const auto& piece : PiecesOf(std::exchange(m_map_piece, {}))) piece->DestroySelf();
  for (const auto& piece : PiecesOf(std::exchange(m_map_piece_large, {}))) piece->DestroySelf();
  m_city_dict.Clear();
}

void MapManager::OnDestroy() {
  SceneSingleton::OnDestroy();
  // The data exists only if UpdateNoBuildGrids has run.
  if (m_noBuildData) m_noBuildData->Dispose();
}

// What lies on the map

MapObjects MapManager::GetRpgNpcData(Vector2 point) const {
  // The cell's low corner: at width 90 the point (100, 50) lies in cell (1, 0), so the range runs
  // from 90 to 180 in x and from 0 to 90 in z.
  const Vector2 corner = ToVector(CellOf(point, m_piece_plane_width)) * m_piece_plane_width;
  return m_placed.GetTileRpgNpcDataInRange({corner.x, corner.y, m_piece_plane_width, m_piece_plane_width});
}

void MapManager::AddCity(const std::string& id, float x, float z, float radius) {
  const Vector2 position{x, z};
  if (const auto* held = m_city_dict.Find(id); held && *held && Approximately((*held)->m_pos, position)) return;
  // A city that has moved replaces its old entry. Groves cleared around the old place are not
  // brought back here.
  m_city_dict.Remove(id);
  m_city_dict.Add(id, std::make_shared<MapTownItem>(position, radius));
  // Deals with groves already standing; those still loading meet the new entry through
  // IsInCityRange when they arrive.
  UpdateGrove(x, z, radius);
}

void MapManager::UpdateGrove(float x, float z, float radius) {
  for (const auto& piece : PiecesOf(m_map_piece)) piece->UpdateGrove(x, z, radius);
}

bool MapManager::IsInCityRange(Vector2 point) const {
  return std::ranges::any_of(m_city_dict, [point](const auto& entry) {
    const MapTownItem* city = entry.second.get();
    // Entries without a city are skipped. A point exactly at the distance counts as inside, as in
    // the small piece's UpdateGrove, so arriving and standing groves are judged alike.
    return city && Distance(city->m_pos, point) <= city->m_remove_grove_distance;
  });
}

void MapManager::UpdateNoBuildGrids() {
  // The file is opened on the first call and the data is reused afterwards.
  if (!m_noBuildData) m_noBuildData.emplace(kNoBuildFile).OpenDataFile();
  NoBuildTable kept;
  for (const auto& [key, grids] : m_current_no_build_object) {
    // Grids of tiles still placed are carried over by pointer, so they are not collected again; a
    // width set since then does not reach them.
    if (m_placed.Planes().Contains(key)) kept.Add(key, grids);
  }
  m_current_no_build_object = std::move(kept);

  // Index 0 and index kMapTiles - 1 are left out, in both directions.
  const auto inner = [](int index) { return index > 0 && index < kMapTiles - 1; };
  for (const auto& [key, planes] : m_placed.Planes()) {
    const Pos2 tile = GetTileXY(key);
    if (m_current_no_build_object.Contains(key) || !inner(tile.x) || !inner(tile.y)) continue;
    const auto grids = std::make_shared<NoBuildGrids>(tile.x, tile.y);
    grids->Collect(*m_noBuildData, m_server_width);
    // Added after Collect, so a collection that throws leaves no half-filled grid in the table.
    m_current_no_build_object.Add(key, grids);
  }
}

}  // namespace WorldMap
