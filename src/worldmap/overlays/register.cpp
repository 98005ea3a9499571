/*
 * Registers the overlay components by name, each with its base class. `FadingMesh` comes before
 * `GridLines` and `CityMesh`, which derive from it; the rest derive directly from
 * `Engine::Behaviour`.
 */
#include "worldmap/overlays/register.h"

#include "engine/reflect/type.h"
#include "worldmap/overlays/fading_mesh.h"
#include "worldmap/overlays/grid_meshes.h"
#include "worldmap/overlays/ground_effects.h"
#include "worldmap/overlays/town_objects.h"

namespace WorldMap {

void RegisterOverlays() {
  // The class is abstract, so no object can have it as such. It describes `Fade` and `SetColor`,
  // which the two derived classes leave out of their own descriptions.
  Engine::Register<FadingMesh, Engine::Behaviour>("FadingMesh");
  Engine::Register<GridLines, FadingMesh>("GridLines");
  Engine::Register<CityMesh, FadingMesh>("CityMesh");
  Engine::Register<AreaGrids, Engine::Behaviour>("AreaGrids");
  Engine::Register<SquareMesh, Engine::Behaviour>("SquareMesh");
  Engine::Register<TownAdorning, Engine::Behaviour>("TownAdorning");
  Engine::Register<TownBuilding, Engine::Behaviour>("TownBuilding");
  Engine::Register<TownCenterFloor, Engine::Behaviour>("TownCenterFloor");
  Engine::Register<GroveTree, Engine::Behaviour>("GroveTree");
  Engine::Register<Flow3DPos, Engine::Behaviour>("Flow3DPos");
  Engine::Register<FlowDirection, Engine::Behaviour>("FlowDirection");
  Engine::Register<YelkSplatTiling, Engine::Behaviour>("YelkSplatTiling");
}

}  // namespace WorldMap
