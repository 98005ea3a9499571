#include "citylife/register.h"

#include "citylife/look/register.h"

namespace CityLife {

void RegisterSubsystem() { RegisterLook(); }

}  // namespace CityLife
