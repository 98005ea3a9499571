// A small piece: the groves of one cell, less those that a city has cleared.
#pragma once

#include "worldmap/streaming/map_cell.h"

namespace WorldMap {

class MapCellSmall : public MapRingCell {
 public:
  static constexpr std::string_view m_map_grove_template_prefix = "Grove";

  /// A grove for which it answers true is given back when it arrives.
  void SetInCityRangeFun(Engine::Callback<bool(Engine::Vector2)> test) { m_in_city_range_fun = std::move(test); }
  /// What an earlier call is still loading is given back when it arrives.
  void LoadObject() override;
  void ClearAll() override;
  /// Gives back the groves within `radius` of the city.
  void UpdateGrove(float cityX, float cityZ, float radius);

 private:
  void LoadObjectCallback(Engine::GameObject& instance, const MapObjectData& record, int64_t generation);

  std::vector<Engine::Ref<Engine::GameObject>> m_grove_list;
  Engine::Callback<bool(Engine::Vector2)> m_in_city_range_fun;
  int64_t m_loadQueue = 0;  // The generation of the loads that count.
};

}  // namespace WorldMap
