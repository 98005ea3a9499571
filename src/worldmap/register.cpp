#include "worldmap/register.h"

namespace WorldMap {

void RegisterSubsystem() {
  // One call per feature folder.
}

}  // namespace WorldMap
