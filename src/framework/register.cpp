#include "framework/register.h"

namespace Framework {

void RegisterSubsystem() {
  // One call per feature folder.
}

}  // namespace Framework
