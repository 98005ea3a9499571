/*
 * Registers both guardian classes with the reflection layer under their class names, each with its
 * base class.
 */
#include "troops/guardian/register.h"

#include "engine/reflect/type.h"
#include "troops/guardian/guardian.h"
#include "troops/guardian/guardian_formation_map.h"

namespace Troop {

void RegisterGuardians() {
  Engine::Register<Guardian, FormationBase>("Guardian");
  Engine::Register<GuardianFormationMap, Engine::Behaviour>("GuardianFormationMap");
}

}  // namespace Troop
