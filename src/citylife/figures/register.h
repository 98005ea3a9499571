// Registers the city's figures and its citizens.
#pragma once

namespace CityLife {

void RegisterFigures();

}  // namespace CityLife
