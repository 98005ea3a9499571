// The program's options.
#pragma once

#include <variant>

#include "engine/application/application.h"

namespace App {

/// The options; or, after printing the help or what is wrong, the exit status.
std::variant<Engine::LaunchOptions, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace App
