// Registers the map manager and its pieces.
#pragma once

namespace WorldMap {

void RegisterStreaming();

}  // namespace WorldMap
