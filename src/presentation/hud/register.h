// Registers the interface objects that are pinned over the world.
#pragma once

namespace Presentation {

void RegisterHud();

}  // namespace Presentation
