#include "citylife/register.h"

namespace CityLife {

void RegisterSubsystem() {
  // One call per feature folder.
}

}  // namespace CityLife
