// The client as a whole, for the program, the packer, the tests and the benchmarks.
#pragma once

namespace App {

/// Registers the engine and every subsystem. Once, before anything else.
void RegisterClient();

}  // namespace App
