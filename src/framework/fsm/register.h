// Registers the state machine component.
#pragma once

namespace Framework {

void RegisterStateMachines();

}  // namespace Framework
