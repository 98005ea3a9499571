// Makes the close-up battle's controllers and entities known to content and scripts.
#pragma once

namespace CityLife {

void RegisterBattle();

}  // namespace CityLife
