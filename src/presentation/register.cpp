#include "presentation/register.h"

#include "presentation/numbers/register.h"
#include "presentation/packages/register.h"
#include "presentation/view/register.h"

namespace Presentation {

void RegisterSubsystem() {
  RegisterNumbers();
  RegisterPackages();
  RegisterView();
}

}  // namespace Presentation
