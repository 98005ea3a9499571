// Makes the render features known to content and to scripts.
#pragma once

namespace Presentation {

void RegisterRenderFeatures();

}  // namespace Presentation
