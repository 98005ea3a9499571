// Makes the world camera known to content and scripts, and to the toolkit and the HUD, which read it.
#pragma once

namespace WorldMap {

void RegisterCamera();

}  // namespace WorldMap
