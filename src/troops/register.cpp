#include "troops/register.h"

#include "troops/lines/register.h"
#include "troops/sockets/register.h"

namespace Troop {

void RegisterSubsystem() {
  RegisterSockets();
  RegisterMarchLines();
}

}  // namespace Troop
