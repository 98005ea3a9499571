/*
 * Answers which province name belongs to a ground point or label, and which zone a numeric name
 * stands for. Lookups go through the brief's data keys to a tile and then to one of its quarters;
 * the zone functions work on the name alone.
 */
#include "worldmap/data/provinces.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace WorldMap {
namespace {

using Engine::Mathf::FloorToInt;

constexpr int kFirstProvince = 300200;
constexpr int kLastOuterZone = 6;
constexpr int kLastMiddleZone = 9;

std::string QuarterName(const TileSimple& tile, int quarter) {
  return quarter >= 0 && quarter < std::ssize(tile.m_province_name_array)
             ? Engine::At(tile.m_province_name_array, quarter)
             : "";
}

}  // namespace

void ProvinceName::Describe(Engine::Type<ProvinceName>& type) {
  type.Field("m_pos", &ProvinceName::m_pos, Engine::kVisibleToLua)
      .Field("m_province_name", &ProvinceName::m_province_name, Engine::kVisibleToLua);
}

std::vector<ProvinceName> ProvinceLabels(const BriefTable& brief) {
  std::vector<ProvinceName> labels;
  for (const auto& [key, tile] : brief) {
    if (tile.m_show_province_name) labels.push_back({tile.GetWorldPos(), QuarterName(tile, 0)});
  }
  return labels;
}

std::string ProvinceAt(const BriefTable& brief, Engine::Vector2 point) {
  const TileSimple* tile = brief.Find(GetDataKey(FloorToInt(point.x / kTileWidth), FloorToInt(point.y / kTileWidth)));
  if (!tile || !IsFinite(point)) return "";
  // Gives 0 for the south or west half of a tile and 1 for the other. A point 3.6 tiles east and
  // 2.2 north lies in tile 3_2 with halves 1 and 0, so quarter 1, the south-east.
  const auto half = [](float coordinate) { return FloorToInt(std::fmod(coordinate, kTileWidth) / (kTileWidth / 2)); };
  return QuarterName(*tile, half(point.x) + 2 * half(point.y));
}

int ZoneOf(std::string_view province) {
  const std::optional<int> number = Engine::TryParse<int>(province);
  // 300200 gives zone 1 and 300206 gives zone 7.
  return number ? *number % kFirstProvince + 1 : 0;
}

int ZoneLevelOf(std::string_view province) {
  // Tested here because `ZoneOf` also returns 0 for the number -1, which belongs to level 3.
  if (!Engine::TryParse<int>(province)) return 0;
  const int zone = ZoneOf(province);
  if (zone < 1 || zone > kLastMiddleZone) return 3;
  return zone <= kLastOuterZone ? 1 : 2;
}

}  // namespace WorldMap
