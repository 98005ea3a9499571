// Makes the model sockets known to content and scripts.
#pragma once

namespace Troop {

void RegisterSockets();

}  // namespace Troop
