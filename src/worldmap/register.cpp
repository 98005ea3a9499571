#include "worldmap/register.h"

#include "worldmap/clouds/register.h"
#include "worldmap/coords/register.h"
#include "worldmap/data/register.h"
#include "worldmap/lod/register.h"
#include "worldmap/nobuild/register.h"
#include "worldmap/scatter/register.h"

namespace WorldMap {

void RegisterSubsystem() {
  RegisterClouds();
  RegisterCoords();
  RegisterMapData();
  RegisterLod();
  RegisterNoBuild();
  RegisterScatter();
}

}  // namespace WorldMap
