#include "troops/register.h"

namespace Troop {

void RegisterSubsystem() {
  // One call per feature folder.
}

}  // namespace Troop
