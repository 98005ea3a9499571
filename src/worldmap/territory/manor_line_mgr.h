// Loads and keeps the line objects of the territory borders.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/game_object.h"
#include "worldmap/territory/manor_data.h"

namespace WorldMap {

class ManorLineMgr : public Engine::Shared {
 public:
  static void Describe(Engine::Type<ManorLineMgr>& type);

  static ManorLineMgr& GetInstance();

  /// Does nothing for fewer than two points, or while a line for this very list is loading.
  void CreateLine(const LinePoints& pos_array, Engine::Color color, float uvStep, float width, bool isStrategic,
                  const std::string& type_name, int dir);
  /// Lines of either kind that are still loading are dropped in any case.
  void ClearAllLine(bool clearTactical, bool clearStrategic);
  /// Whether the strategic lines follow the zoom.
  void SetCanUpdate(bool canUpdate);

 private:
  using Lines = std::vector<Engine::Ref<Engine::GameObject>>;
  struct Request;

  void Arrive(const Request& request, Engine::GameObject& line);

  Lines m_territory_line_list_tactical;
  Lines m_territory_line_list_strategic;
  std::unordered_set<LinePoints> m_loading;
};

}  // namespace WorldMap
