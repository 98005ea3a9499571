// Makes the close-up scenes' trigger volumes known to content and scripts.
#pragma once

namespace CityLife {

void RegisterCheckpoints();

}  // namespace CityLife
