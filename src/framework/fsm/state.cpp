/*
 * Names a state after its most derived class when it has no name yet.
 */
#include "framework/fsm/state.h"

#include "framework/utils/type_name.h"

namespace Client::Base {

void BState::Initialize() {
  if (StateName.empty()) StateName = Framework::ShortTypeName(typeid(*this));
}

}  // namespace Client::Base
