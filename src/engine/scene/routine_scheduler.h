// Inside the engine: keeps the started routines and resumes them.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine::RoutineScheduler {

RoutineHandle Start(Behaviour& owner, Routine routine);
/// Resumes, in the order they were started, the routines whose wait is over.
void Run(bool at_end_of_frame);
/// Frees the routines that ended or were stopped. Only between frames, while their owners' memory is still there.
void DropStopped();

}  // namespace Engine::RoutineScheduler
