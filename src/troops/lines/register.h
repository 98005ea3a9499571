// Makes the march lines known to content and scripts.
#pragma once

namespace Troop {

void RegisterMarchLines();

}  // namespace Troop
