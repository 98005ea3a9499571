// Sets the subsystem up: describes its classes and fills the hooks of earlier ones.
#pragma once

namespace Troop {
void RegisterSubsystem();
}
