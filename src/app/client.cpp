/*
 * Registers the engine first and then the six subsystems one after another, so whatever a
 * subsystem registers comes after the engine's own registrations.
 */
#include "app/client.h"

#include "citylife/register.h"
#include "content/register.h"
#include "engine/register.h"
#include "framework/register.h"
#include "presentation/register.h"
#include "troops/register.h"
#include "worldmap/register.h"

namespace App {

void RegisterClient() {
  Engine::RegisterEngine();
  Content::RegisterSubsystem();
  Framework::RegisterSubsystem();
  Presentation::RegisterSubsystem();
  WorldMap::RegisterSubsystem();
  Troop::RegisterSubsystem();
  CityLife::RegisterSubsystem();
}

}  // namespace App
