#include "presentation/view/register.h"

#include "engine/reflect/type.h"
#include "presentation/view/game_view_utils.h"

namespace Presentation {

void RegisterView() { Engine::Register<GameViewUtils>("GameViewUtils"); }

}  // namespace Presentation
