// The province under a ground point, and the zone that its name encodes.
#pragma once

#include "worldmap/data/map_files.h"

namespace WorldMap {

/// Where a province's label stands.
struct ProvinceName {
  static void Describe(Engine::Type<ProvinceName>& type);

  Engine::Vector3 m_pos;
  std::string m_province_name;
};

std::vector<ProvinceName> ProvinceLabels(const BriefTable& brief);
/// Empty off the map, and for a quarter that its tile does not name.
std::string ProvinceAt(const BriefTable& brief, Engine::Vector2 point);

/// Zones count from 1; 0 for a name that is no number.
int ZoneOf(std::string_view province);
/// 1 for the outer zones 1 to 6, 2 for 7 to 9, 3 for any other; 0 for a name that is no number.
int ZoneLevelOf(std::string_view province);

}  // namespace WorldMap
