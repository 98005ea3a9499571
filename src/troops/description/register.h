// Makes the layout tables and the writer of formation descriptions known to content and scripts.
#pragma once

namespace Troop {

void RegisterDescriptions();

}  // namespace Troop
