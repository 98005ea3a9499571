#include "citylife/register.h"

#include "citylife/battle/register.h"
#include "citylife/bridges/register.h"
#include "citylife/checkpoints/register.h"
#include "citylife/look/register.h"

namespace CityLife {

void RegisterSubsystem() {
  RegisterLook();
  RegisterBridges();
  RegisterBattle();
  RegisterCheckpoints();
}

}  // namespace CityLife
