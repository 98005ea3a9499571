// Makes the parts of a barbarian formation known to content and scripts.
#pragma once

namespace Troop {

void RegisterBarbarians();

}  // namespace Troop
