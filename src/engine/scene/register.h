// Describes the scene graph and its services.
#pragma once

namespace Engine {
void RegisterScene();
}
