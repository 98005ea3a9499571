// For keeping a complete copy of the log.
#pragma once

#include "engine/base/log.h"

namespace Engine::Log {

/// A recorder gets each of the main thread's messages before the listeners do, and also those that the listeners log
/// or throw. It stays for the life of the process.
void AddRecorder(Listener recorder);

}  // namespace Engine::Log
