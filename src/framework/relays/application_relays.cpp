/*
 * Publishes the members of the two relay components under the names by which they are reached
 * through reflection.
 */
#include "framework/relays/application_relays.h"

#include "engine/reflect/type.h"

namespace Framework {

void OnGuiHandler::Describe(Engine::Type<OnGuiHandler>& type) {
  type.Method("BindEvent", &OnGuiHandler::BindEvent).Method("SetApplicationFocus", &OnGuiHandler::SetApplicationFocus);
}

void TownBuildingContainer::Describe(Engine::Type<TownBuildingContainer>& type) {
  // The static method takes its object as an argument and gives 0 for an empty reference.
  type.Field("m_age_change_curve", &TownBuildingContainer::m_age_change_curve, Engine::kVisibleToLua)
      .Static("GetChangeBuildingNumS", &GetChangeBuildingNumS)
      .Method("SetApplicationFocus", &TownBuildingContainer::SetApplicationFocus);
}

}  // namespace Framework
