#include "presentation/register.h"

namespace Presentation {

void RegisterSubsystem() {
  // One call per feature folder.
}

}  // namespace Presentation
