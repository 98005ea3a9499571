// Registers the game view's design values and the small canvas helpers.
#pragma once

namespace Presentation {

void RegisterView();

}  // namespace Presentation
