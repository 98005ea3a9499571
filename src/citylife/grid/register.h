// Registers the city's walking grid.
#pragma once

namespace CityLife {

void RegisterWalkingGrid();

}  // namespace CityLife
