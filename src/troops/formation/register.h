// Makes the troop formation, its flag and the rebuild queue known to content and scripts.
#pragma once

namespace Troop {

void RegisterFormations();

}  // namespace Troop
