/*
 * Registers the types of the whole world map by calling the register function of one part after
 * another.
 */
#include "worldmap/register.h"

#include "worldmap/camera/register.h"
#include "worldmap/camera_helpers/register.h"
#include "worldmap/clouds/register.h"
#include "worldmap/coords/register.h"
#include "worldmap/data/register.h"
#include "worldmap/declutter/register.h"
#include "worldmap/fog/register.h"
#include "worldmap/lod/register.h"
#include "worldmap/night/register.h"
#include "worldmap/nobuild/register.h"
#include "worldmap/overlays/register.h"
#include "worldmap/props/register.h"
#include "worldmap/scatter/register.h"
#include "worldmap/streaming/register.h"
#include "worldmap/territory/register.h"
#include "worldmap/weather/register.h"

namespace WorldMap {

// The parts keep their own lists of types, as RegisterProps and RegisterScatter do. A new type in
// an existing part is added there, while a new part needs both an include and a call here.
void RegisterSubsystem() {
  RegisterClouds();
  RegisterCoords();
  RegisterMapData();
  RegisterFog();
  RegisterLod();
  RegisterOverlays();
  RegisterStreaming();
  RegisterNoBuild();
  RegisterScatter();
  RegisterCamera();
  RegisterCameraHelpers();
  RegisterDeclutter();
  RegisterProps();
  RegisterTerritory();
  RegisterNight();
  RegisterWeather();
}

}  // namespace WorldMap
