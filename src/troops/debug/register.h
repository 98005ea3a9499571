// Makes the developers' helpers known to content and scripts.
#pragma once

namespace Troop {

void RegisterDebugHelpers();

}  // namespace Troop
