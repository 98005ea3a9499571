#include "citylife/register.h"

#include "citylife/bridges/register.h"
#include "citylife/look/register.h"

namespace CityLife {

void RegisterSubsystem() {
  RegisterLook();
  RegisterBridges();
}

}  // namespace CityLife
