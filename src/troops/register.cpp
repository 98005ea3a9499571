/*
 * Runs the registration function of each part of the subsystem in one fixed sequence, descriptions
 * first and debug helpers last. It does no work of its own, so a further part needs one more call
 * here.
 */
#include "troops/register.h"

#include "troops/animation/register.h"
#include "troops/barbarian/register.h"
#include "troops/debug/register.h"
#include "troops/description/register.h"
#include "troops/formation/register.h"
#include "troops/guardian/register.h"
#include "troops/lines/register.h"
#include "troops/rows/register.h"
#include "troops/sockets/register.h"
#include "troops/units/register.h"

namespace Troop {

void RegisterSubsystem() {
  RegisterDescriptions();
  RegisterUnits();
  RegisterUnitAnimation();
  RegisterSockets();
  RegisterRows();
  RegisterFormations();
  RegisterBarbarians();
  RegisterGuardians();
  RegisterMarchLines();
  RegisterDebugHelpers();
}

}  // namespace Troop
