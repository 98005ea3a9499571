/*
 * Turns the rectangles that alliances hold into border lines, and hands ready lists of points on
 * to the line manager. For each layer the rectangles are grouped by alliance, and ManorMapItem
 * makes a raster of each group and traces it into one outer line and however many inner ones it
 * finds. The strategic root doubles as a switch: while it is active, new rectangles are ignored,
 * so it has to be hidden before tactical lines can change.
 */
#include "worldmap/territory/manor_mgr.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "worldmap/territory/manor_line_mgr.h"
#include "worldmap/territory/manor_map_item.h"

namespace WorldMap {
namespace {

using Engine::GameObject;
using Groups = Engine::OrderedMap<int, ManorItems>;

constexpr int kDirToBeWound = 2;

GameObject& RootNamed(Engine::Ref<GameObject>& root, const char* name) {
  // Tested on each call, where a static initialiser would run just once, so a root that went with
  // its scene is made anew.
  if (!root) root = GameObject::Create(name);
  return *root;
}

// Adds to what the groups already hold, so a second call puts its items on the same raster as the
// first one's.
void GroupByAlliance(const ManorItems& items, Groups& groups) {
  for (const auto& item : items)
    groups.GetOrAdd(Engine::Require(item, "a territory rectangle").m_alliance_id).push_back(item);
}

/// A walk has the territory on its right.
LinePoints Reversed(const ManorMapItem::Border& border) {
  auto points = std::make_shared<std::vector<Engine::Vector2>>();
  for (const auto& [x, y] : border) points->push_back({static_cast<float>(x), static_cast<float>(y)});
  // The rectangle from (0, 0) to (18, 18) is walked as (9, 0), (0, 0), (0, 18), (18, 18), (18, 0),
  // (9, 0); backwards, that has the territory on its left. Holes are walked by the same rule and
  // need no case of their own.
  std::ranges::reverse(*points);
  return points;
}

}  // namespace

void ManorMgr::Describe(Engine::Type<ManorMgr>& type) {
  type.StaticProperty("GridSizeX", [] { return GridSizeX; })
      .StaticProperty("GridSizeY", [] { return GridSizeY; })
      .StaticProperty("manorStrategicLineRoot", &manorStrategicLineRoot)
      .StaticProperty("manorTacticalLineRoot", &manorTacticalLineRoot)
      .Static("UpdateTerritoryS", &UpdateTerritoryS)
      .Static("UpdateFakeTerritoryS", &UpdateFakeTerritoryS)
      .Static("CreateLineFromCache_S", &CreateLineFromCache_S)
      .Static("ClearAllLine_S", &ClearAllLine_S)
      .Static("SetStrategicShow_S", &SetStrategicShow_S)
      .Static("SetStrategicShowLODMENU_S", &SetStrategicShowLODMENU_S)
      .Static("SetGridSize", &SetGridSize);
}

GameObject& ManorMgr::manorStrategicLineRoot() {
  static Engine::Ref<GameObject> root;
  return RootNamed(root, "AllTerritoryStrategicLine_4-8");
}

GameObject& ManorMgr::manorTacticalLineRoot() {
  static Engine::Ref<GameObject> root;
  return RootNamed(root, "AllTerritoryTacticalLine_0_3");
}

void ManorMgr::UpdateFakeTerritoryS(const Layers& manorInfos,
                                    const std::shared_ptr<ManorItems>& fake_manor_item_table) {
  UpdateManor(manorInfos, fake_manor_item_table ? *fake_manor_item_table : ManorItems());
}

void ManorMgr::CreateLineFromCache_S(const LinePoints& vector2_array, float uvStep, float width,
                                     Engine::Color line_color, int dir) {
  if (dir == kDirToBeWound) CheckLineClockwise(Engine::Require(vector2_array, "the list of points"));
  ManorLineMgr::GetInstance().CreateLine(vector2_array, line_color, uvStep, width, true, "", dir);
}

void ManorMgr::ClearAllLine_S(bool clearTactical, bool clearStrategic) {
  Engine::Log::Info("领土 清空");
  ManorLineMgr::GetInstance().ClearAllLine(clearTactical, clearStrategic);
}

void ManorMgr::SetStrategicShow_S(bool isShowHight, bool isShowLow) {
  manorStrategicLineRoot().SetActive(isShowHight);
  manorTacticalLineRoot().SetActive(isShowLow);
  ManorLineMgr::GetInstance().SetCanUpdate(isShowHight);
}

void ManorMgr::SetStrategicShowLODMENU_S(bool isShow) {
  manorStrategicLineRoot().SetActive(isShow);
  manorTacticalLineRoot().SetActive(false);
  // Unlike in SetStrategicShow_S, updating stays on even when the strategic lines are being
  // hidden.
  ManorLineMgr::GetInstance().SetCanUpdate(true);
}

void ManorMgr::SetGridSize(float x, float y) {
  GridSizeX = Engine::Mathf::ToInt(x);
  GridSizeY = Engine::Mathf::ToInt(y);
}

void ManorMgr::UpdateManor(const Layers& layers, const ManorItems& extra) {
  // A root that is made by this very call is active too, so no tactical line appears until the
  // strategic root has been hidden once.
  if (manorStrategicLineRoot().ActiveSelf()) return;
  ManorLineMgr::GetInstance().ClearAllLine(true, false);

  for (const auto& given : layers) {
    const ManorData& layer = Engine::Require(given, "a territory layer");
    Groups groups;
    GroupByAlliance(layer.list, groups);
    // The extra items come last in their group, and the raster keeps the colour of the last item
    // added, so theirs colours the whole border.
    if (layer.type == "active") GroupByAlliance(extra, groups);
    for (const auto& [alliance, group] : groups) CreateManorLine(group, layer);
  }
}

void ManorMgr::CreateManorLine(const ManorItems& group, const ManorData& layer) {
  const std::shared_ptr<ManorMapItem> raster = ManorMapItem::Of(group);
  raster->CalculateManorLine();

  const auto create = [&](const ManorMapItem::Border& border) {
    ManorLineMgr::GetInstance().CreateLine(Reversed(border), raster->LineColor(), layer.uvStep, layer.width, false,
                                           layer.type, 0);
  };
  create(raster->GetOutterManorLine());
  std::ranges::for_each(raster->GetInnerManorLines(), create);
}

void ManorMgr::CheckLineClockwise(std::vector<Engine::Vector2>& points) {
  // Twice the area under the line as it is given, with no edge from its end back to its start.
  double clockwiseArea = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    clockwiseArea += (double{points[i].x} - points[i - 1].x) * (double{points[i].y} + points[i - 1].y);
  }
  // The closed square (0, 0), (0, 1), (1, 1), (1, 0), (0, 0) sums to 0 + 2 + 0 + 0 = 2 and is
  // reversed. A list of fewer than two points sums to 0 and stays as it is.
  if (clockwiseArea > 0) std::ranges::reverse(points);
}

}  // namespace WorldMap
