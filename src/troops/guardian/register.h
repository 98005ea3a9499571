// Makes the guardian and its map known to content and scripts.
#pragma once

namespace Troop {

void RegisterGuardians();

}  // namespace Troop
