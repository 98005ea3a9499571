// Makes the close-up scenes' look known to content and to scripts.
#pragma once

namespace CityLife {

void RegisterLook();

}  // namespace CityLife
