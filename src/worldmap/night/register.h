// Makes day and night known to content and scripts.
#pragma once

namespace WorldMap {

void RegisterNight();

}  // namespace WorldMap
