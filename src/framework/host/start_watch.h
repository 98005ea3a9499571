// Tells of a start that never reaches the game: a start scene that has no `Globals`, and a frame limit that ends before
// the game's first frame.
#pragma once

namespace Framework::StartWatch {

/// Fills the boot's hooks for the client log file and the Lua host, and watches the end of the frames. Once, when the
/// subsystem registers.
void Install();

}  // namespace Framework::StartWatch
