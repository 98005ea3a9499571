// Registers the meshes and small components that lie over the map.
#pragma once

namespace WorldMap {

void RegisterOverlays();

}  // namespace WorldMap
