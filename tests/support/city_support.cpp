/*
 * Builds a square map with one building in the middle and puts figures from the sample's prefabs
 * on it. Figures become children of the grid, so their local positions are what the grid converts
 * to cells.
 */
#include "support/city_support.h"

#include "content/resources/assets_util.h"
#include "worldmap/lod/level_detail_scaler_manager.h"

namespace Testing {
namespace {

constexpr int kOpenGround = 5;

Engine::GameObject& LoadCityTemplate(const std::string& name) {
  Tolvane::AssetsUtil::Handle item;
  Tolvane::AssetsUtil::LoadGameObject(0, "Assets/City/Prefabs/" + name + ".prefab", &item);
  return *item->GetGameObject();
}

}  // namespace

Town::Town(int size) : grid(Make<CityLife::TownSearch>()) {
  UseSampleContent();
  grid->GetGameObject().AddComponent<WorldMap::LevelDetailScalerManager>();
  // The codes lie row by row. For size 21 the building's middle is at 10 * 21 + 10 + 1 = 221,
  // which is row 10, column 11. The block reaches two columns past `size / 2`, so a size below 5
  // has no room for it.
  const auto codes = std::make_shared<std::vector<int>>(size * size, kOpenGround);
  for (const int y : {-1, 0, 1}) {
    for (const int x : {-1, 0, 1}) (*codes)[(size / 2 + y) * size + size / 2 + x + 1] = 0;
  }
  grid->SetFinderMap(codes, size, grid->GetTransform());
}

Engine::Ref<CityLife::People> Town::Figure(const std::string& kind) const {
  const auto figure = LoadCityTemplate(kind + "Figure").GetComponent<CityLife::People>();
  figure->GetTransform().SetParent(grid->GetTransform(), false);
  // A citizen's unit is the one prefab that is not named after its kind.
  figure->InitCitizen(LoadCityTemplate(kind == "Citizen" ? "TownsmanUnit" : kind + "Unit"), Engine::Color::White());
  return figure;
}

Engine::Vector2 Town::CellOf(const CityLife::People& figure) const {
  return grid->ConvertLocalToTile(figure.GetTransform().LocalPosition());
}

}  // namespace Testing
