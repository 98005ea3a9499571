/*
 * Runs the registration functions of the framework's parts one after the other, so that a caller
 * needs a single call.
 */
#include "framework/register.h"

#include "framework/badges/register.h"
#include "framework/crypt/register.h"
#include "framework/defer/register.h"
#include "framework/diagnostics/register.h"
#include "framework/events/register.h"
#include "framework/extensions/register.h"
#include "framework/fsm/register.h"
#include "framework/host/register.h"
#include "framework/input/register.h"
#include "framework/log/register.h"
#include "framework/relays/register.h"
#include "framework/sdk/register.h"
#include "framework/text/register.h"
#include "framework/utils/register.h"

namespace Framework {

// A new part needs its header above and its call here. No call's result is looked at, so none of
// them can report a failure by returning one.
void RegisterSubsystem() {
  RegisterBadges();
  RegisterClientLog();
  RegisterCrypt();
  RegisterDefer();
  RegisterDiagnostics();
  RegisterEvents();
  RegisterExtensions();
  RegisterHost();
  RegisterRelays();
  RegisterSdks();
  RegisterStateMachines();
  RegisterToolkits();
  RegisterTouchInput();
  RegisterWordFilter();
}

}  // namespace Framework
