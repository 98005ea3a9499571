/*
 * Registers the toolkit types with the engine's reflection, each under the name given as text; the
 * two calls with a second type argument also name a base, an asset for the settings and a
 * behaviour for the shadow component.
 */
#include "framework/utils/register.h"

#include "engine/reflect/type.h"
#include "framework/utils/client_utils.h"
#include "framework/utils/common.h"
#include "framework/utils/core_utils.h"
#include "framework/utils/framework_settings.h"
#include "framework/utils/math_utils.h"
#include "framework/utils/pos2.h"
#include "framework/utils/shadow_casting_off.h"

namespace Framework {

void RegisterToolkits() {
  Engine::Register<Client::Common>("Client.Common");
  Engine::Register<Client::ClientUtils>("Client.ClientUtils");
  Engine::Register<Tolvane::CoreUtils>("Tolvane.CoreUtils");
  Engine::Register<MathUtils>("MathUtils");
  Engine::Register<Pos2>("Pos2");
  Engine::Register<FrameworkSettings, Engine::Asset>("FrameworkSettings");
  Engine::Register<Zubo::ShadowCastingOff, Engine::Behaviour>("Zubo.ShadowCastingOff");
}

}  // namespace Framework
