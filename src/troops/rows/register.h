// Makes the row block known to content and scripts.
#pragma once

namespace Troop {

void RegisterRows();

}  // namespace Troop
