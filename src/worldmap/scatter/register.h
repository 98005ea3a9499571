// Registers the tree scatter tool.
#pragma once

namespace WorldMap {

void RegisterScatter();

}  // namespace WorldMap
