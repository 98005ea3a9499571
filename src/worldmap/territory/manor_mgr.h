// The scripts' way to the territory borders. Tactical lines, for the near zoom, are traced from rectangles; strategic
// ones, for the far zoom, come as ready lists of points. Every line has its territory on its left.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "worldmap/territory/manor_data.h"

namespace WorldMap {

struct ManorMgr {
  static void Describe(Engine::Type<ManorMgr>& type);

  using Layers = std::vector<std::shared_ptr<ManorData>>;

  /// Each is made, active, when it is first asked for in a scene.
  static Engine::GameObject& manorStrategicLineRoot();
  static Engine::GameObject& manorTacticalLineRoot();

  /// Replace the tactical lines, but only while the strategic root is hidden. The extra items join each "active" layer.
  static void UpdateTerritoryS(const Layers& manorInfos) { UpdateManor(manorInfos, {}); }
  static void UpdateFakeTerritoryS(const Layers& manorInfos, const std::shared_ptr<ManorItems>& fake_manor_item_table);
  /// With a `dir` of 2, a list that runs clockwise is first reversed in place.
  static void CreateLineFromCache_S(const LinePoints& vector2_array, float uvStep, float width,
                                    Engine::Color line_color, int dir);
  static void ClearAllLine_S(bool clearTactical, bool clearStrategic);

  static void SetStrategicShow_S(bool isShowHight, bool isShowLow);
  static void SetStrategicShowLODMENU_S(bool isShow);

  /// Only held for scripts.
  static void SetGridSize(float x, float y);
  static inline int GridSizeX = 18;
  static inline int GridSizeY = 18;

 private:
  static void UpdateManor(const Layers& layers, const ManorItems& extra);
  static void CreateManorLine(const ManorItems& group, const ManorData& layer);
  static void CheckLineClockwise(std::vector<Engine::Vector2>& points);
};

}  // namespace WorldMap
