// Makes the unit animators known to content and scripts.
#pragma once

namespace Troop {

void RegisterUnitAnimation();

}  // namespace Troop
