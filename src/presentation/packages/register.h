// Registers the UI package manager.
#pragma once

namespace Presentation {

void RegisterPackages();

}  // namespace Presentation
