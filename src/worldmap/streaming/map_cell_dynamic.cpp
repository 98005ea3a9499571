/*
 * Keeps one object for each distant tile in the camera's view, in slots keyed by position.
 * UpdatePiece drops the slots that have left the footprint, lists the tiles that entered it and
 * the fillers they call for, and hands both to Fill, which checks the template and starts the
 * load. The slot is taken when the load is asked for, and LoadObjectCallback places the object
 * when it arrives. Recycling and loading can run hooks, so the tables are not walked while either
 * goes on.
 */
#include "worldmap/streaming/map_cell_dynamic.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/render/camera.h"
#include "framework/utils/common.h"
#include "worldmap/streaming/edge_fillers.h"
#include "worldmap/streaming/fixed_assets.h"

namespace WorldMap {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr std::string_view kFillerTemplate = "Tile-mountian_X6_lod5.prefab";
constexpr float kMarginInTiles = 1.5f;

/// The ground that the camera sees, as wide as its far edge, with a margin around it.
Engine::Rect Footprint(const Engine::Camera& camera, float margin) {
  // With tiles 10 wide the margin is 15, so the rectangle grows by 30 in width and in depth.
  const auto [nearLeft, nearRight, farRight, farLeft] = Client::Common::GetCameraCornors(camera, Engine::Plane());
  return {farLeft.x - margin, nearLeft.z - margin, farRight.x - farLeft.x + 2 * margin,
          farRight.z - nearRight.z + 2 * margin};
}

}  // namespace

size_t MapCellDynamic::PositionHash::operator()(Vector3 position) const {
  // Height takes no part: places that differ only in y share a hash, which a hash table allows.
  const std::hash<float> hash;
  return hash(position.x) * 31 + hash(position.z);
}

void MapCellDynamic::UpdatePiece(int level, float tileWidth, const TileTable& tiles) {
  const auto camera = Engine::Camera::Main();
  if (!camera) return;
  const Engine::Rect footprint = Footprint(*camera, kMarginInTiles * tileWidth);
  DropSlotsOutside(footprint);

  // Gathered first, since a pooled object's hooks run inside its load and may change the tables.
  MapObjects entering;
  for (const auto& [key, tile] : tiles) {
    for (const MapObjectData& record : tile.Objects()) {
      if (!footprint.Contains(record.m_pos.XZ()) || m_tile_obj_dic.Contains(record.m_pos)) continue;
      entering.push_back(record);
      // Stored by position, so tiles that call for a filler at the same place share one. It stays
      // stored until ClearAll.
      for (const MapObjectData& filler : EdgeFillers(record, level)) {
        if (!extra_piece_data_dic.Contains(filler.m_pos)) extra_piece_data_dic.Add(filler.m_pos, filler);
      }
    }
  }
  MapObjects fillers;
  // Searches the whole store, not just what was added above, so a filler whose slot was dropped
  // can load again.
  for (const auto& [position, filler] : extra_piece_data_dic) {
    if (!m_tile_obj_dic.Contains(position)) fillers.push_back(filler);
  }

  // Tiles go first: where a tile and a filler claim the same position, the tile gets the slot.
  for (const MapObjectData& record : entering) Fill(record, record.m_template_id);
  for (const MapObjectData& filler : fillers) Fill(filler, std::string(kFillerTemplate));
}

bool MapCellDynamic::IsListed(const std::string& templateName, const MapObjectData& record) {
  if (templateName == kFillerTemplate) {
    return HasFixedAsset(templateName, "show mountains beyond the map's edge at levels 3 to 5");
  }
  const std::string suffix = fmt::format("_lod{}.prefab", record.m_lod);
  // Cuts the ending off for the message: "x_lod3.prefab" at level 3 loses 12 characters and leaves
  // "x".
  const std::string_view type = std::string_view(templateName).substr(0, templateName.size() - suffix.size());
  return HasFixedAsset(templateName, fmt::format("show the tiles of type {} at level {}", type, record.m_lod));
}

void MapCellDynamic::ClearAll() {
  extra_piece_data_dic.Clear();
  // The table is emptied before the first Recycle, so a hook finds no handle in it that is about
  // to go.
  for (const auto& [position, guid] : std::exchange(m_tile_obj_dic, {})) Tolvane::AssetsUtil::Recycle(guid);
}

void MapCellDynamic::DropSlotsOutside(const Engine::Rect& footprint) {
  std::vector<std::pair<Vector3, int64_t>> outside;
  for (const auto& [position, guid] : m_tile_obj_dic) {
    if (!footprint.Contains(position.XZ())) outside.emplace_back(position, guid);
  }
  for (const auto& [position, guid] : outside) {
    m_tile_obj_dic.Remove(position);
    Tolvane::AssetsUtil::Recycle(guid);
  }
}

void MapCellDynamic::Fill(const MapObjectData& record, const std::string& templateName) {
  // Tested again here, since two listed records may share a position or a hook may have taken the
  // slot. The first one keeps it.
  if (m_tile_obj_dic.Contains(record.m_pos)) return;
  // The slot stays empty, so that a missing template is looked up once while the place stays in view.
  if (!IsListed(templateName, record)) {
    m_tile_obj_dic.Set(record.m_pos, 0);
    return;
  }
  // Holds its own copy of the record, because the caller's list may be gone when the object
  // arrives.
  const auto arrive = [record](MapCellDynamic& self, GameObject& instance) {
    self.LoadObjectCallback(instance, record);
  };
  m_tile_obj_dic.Set(record.m_pos, Load(templateName, {this, arrive}));
}

void MapCellDynamic::LoadObjectCallback(GameObject& instance, const MapObjectData& record) const {
  Adopt(instance, record.m_pos);
  TurnIfTile(instance, record.m_rot_y);
}

}  // namespace WorldMap
