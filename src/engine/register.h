// Sets the engine up: describes its classes, and joins its facilities to the frame and the application's stages.
#pragma once

namespace Engine {
void RegisterEngine();
}
