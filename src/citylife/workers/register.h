// Registers the machines of workers and training soldiers.
#pragma once

namespace CityLife {

void RegisterWorkers();

}  // namespace CityLife
