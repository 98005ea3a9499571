/*
 * Binds the view's types to the names they are registered under. The strings are independent of
 * the C++ names, so renaming a class here does not change the name it is registered by.
 */
#include "presentation/view/register.h"

#include "engine/reflect/type.h"
#include "presentation/view/canvas_helpers.h"
#include "presentation/view/game_view_utils.h"

namespace Presentation {

void RegisterView() {
  Engine::Register<GameViewUtils>("GameViewUtils");
  Engine::Register<UIAdjust, Engine::Behaviour>("UIAdjust");
  Engine::Register<Client::UIFlowPos, Engine::Behaviour>("Client.UIFlowPos");
  Engine::Register<Client::UIMaterial, Engine::Behaviour>("Client.UIMaterial");
  Engine::Register<Client::UIParticleOrder, Engine::Behaviour>("Client.UIParticleOrder");
  Engine::Register<Client::UITrailOrder, Engine::Behaviour>("Client.UITrailOrder");
}

}  // namespace Presentation
