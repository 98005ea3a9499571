// Makes the weather known to content and scripts.
#pragma once

namespace WorldMap {

void RegisterWeather();

}  // namespace WorldMap
