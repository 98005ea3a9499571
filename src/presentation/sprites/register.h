// Makes the sprite and material helpers known to content and scripts.
#pragma once

namespace Presentation {

void RegisterSprites();

}  // namespace Presentation
