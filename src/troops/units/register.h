// Makes the units, their slots and shadows known to content and scripts.
#pragma once

namespace Troop {

void RegisterUnits();

}  // namespace Troop
