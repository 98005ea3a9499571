// Describes the canvas and its elements, and joins pointer events to the frame.
#pragma once

namespace Engine {

/// After `RegisterInput`.
void RegisterUi();

}  // namespace Engine
