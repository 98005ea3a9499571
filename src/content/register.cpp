#include "content/register.h"

namespace Content {

void RegisterSubsystem() {
  // One call per feature folder.
}

}  // namespace Content
