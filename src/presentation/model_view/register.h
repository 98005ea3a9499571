// Registers the views of models inside the interface.
#pragma once

namespace Presentation {

void RegisterModelView();

}  // namespace Presentation
