// Registers the floating combat numbers.
#pragma once

namespace Presentation {

void RegisterNumbers();

}  // namespace Presentation
