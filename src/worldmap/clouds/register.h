// Registers the map's clouds.
#pragma once

namespace WorldMap {

void RegisterClouds();

}  // namespace WorldMap
