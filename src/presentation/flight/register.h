// Registers the flight of resource icons.
#pragma once

namespace Presentation {

void RegisterFlight();

}  // namespace Presentation
