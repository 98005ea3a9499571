/*
 * Loads the groves of one small cell and gives back those inside a city, either on arrival or when
 * UpdateGrove is called. A counter raised by LoadObject and ClearAll marks loads still under way
 * as stale.
 */
#include "worldmap/streaming/map_cell_small.h"

#include <utility>

#include "engine/scene/transform.h"

namespace WorldMap {

using Engine::GameObject;

void MapCellSmall::LoadObject() {
  const int64_t generation = ++m_loadQueue;
  for (const MapObjectData& record : MapObjects(m_piece_data_list)) {
    if (record.m_template_id.find(m_map_grove_template_prefix) == std::string::npos) continue;
    const auto arrive = [record, generation](MapCellSmall& self, GameObject& instance) {
      self.LoadObjectCallback(instance, record, generation);
    };
    m_goGuid_list.push_back(Load(record.m_template_id + ".prefab", {this, arrive}));
  }
}

void MapCellSmall::LoadObjectCallback(GameObject& instance, const MapObjectData& record, int64_t generation) {
  const bool isGrove = IsNamed(instance, m_map_grove_template_prefix);
  // The city test waits until arrival, so a city added during the load counts too.
  if (generation != m_loadQueue || (isGrove && m_in_city_range_fun(record.m_pos.XZ()))) {
    GiveBack(instance);
    return;
  }
  Adopt(instance, record.m_pos);
  if (isGrove) {
    m_grove_list.emplace_back(instance);
  } else {
    TurnIfTile(instance, record.m_rot_y);
  }
}

void MapCellSmall::ClearAll() {
  m_grove_list.clear();
  // Makes pending loads stale; otherwise they would be adopted by a piece already cleared.
  ++m_loadQueue;
  MapRingCell::ClearAll();
}

void MapCellSmall::UpdateGrove(float cityX, float cityZ, float radius) {
  for (const auto& grove : std::exchange(m_grove_list, {})) {
    if (!grove) continue;
    // The edge counts as inside: with radius 5, a grove 3 east and 4 north of the city goes.
    if (Distance(grove->GetTransform().Position().XZ(), {cityX, cityZ}) <= radius) {
      GiveBack(*grove);
    } else {
      m_grove_list.push_back(grove);
    }
  }
}

}  // namespace WorldMap
