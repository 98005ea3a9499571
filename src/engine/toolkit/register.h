// Describes the UI toolkit, and joins it to the frame.
#pragma once

namespace Engine {

/// After `RegisterInput` and before `RegisterUi`, so that canvas handlers can ask the stage about the same press.
void RegisterToolkit();

}  // namespace Engine
