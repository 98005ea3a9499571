// Makes the components that feed shaders known to content and to scripts.
#pragma once

namespace Presentation {

void RegisterShading();

}  // namespace Presentation
