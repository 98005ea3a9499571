// Makes the skill-area indicators known to content and scripts.
#pragma once

namespace Presentation {

void RegisterIndicators();

}  // namespace Presentation
