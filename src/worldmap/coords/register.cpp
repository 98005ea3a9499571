#include "worldmap/coords/register.h"

#include "engine/reflect/type.h"
#include "worldmap/coords/pos_helper.h"

namespace WorldMap {

void RegisterCoords() {
  Engine::Register<PosInfo>("PosInfo");
  Engine::Register<PosHelper>("PosHelper");
}

}  // namespace WorldMap
