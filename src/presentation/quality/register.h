// Makes the pipeline modes known to content and to scripts.
#pragma once

namespace Presentation {

void RegisterQuality();

}  // namespace Presentation
