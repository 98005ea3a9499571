// Makes the scene camera helpers known to content and scripts.
#pragma once

namespace WorldMap {

void RegisterCameraHelpers();

}  // namespace WorldMap
