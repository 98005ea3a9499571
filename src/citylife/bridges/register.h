// Makes the components that carry timeline, animator and trigger events to scripts known.
#pragma once

namespace CityLife {

void RegisterBridges();

}  // namespace CityLife
