/*
 * Runs the registrations of seven areas in a fixed order, from the walking grid to the
 * checkpoints, so that one call covers them all.
 */
#include "citylife/register.h"

#include "citylife/battle/register.h"
#include "citylife/bridges/register.h"
#include "citylife/checkpoints/register.h"
#include "citylife/figures/register.h"
#include "citylife/grid/register.h"
#include "citylife/look/register.h"
#include "citylife/workers/register.h"

namespace CityLife {

void RegisterSubsystem() {
  RegisterWalkingGrid();
  RegisterFigures();
  RegisterWorkers();
  RegisterLook();
  RegisterBridges();
  RegisterBattle();
  RegisterCheckpoints();
}

}  // namespace CityLife
