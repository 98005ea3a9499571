#include "presentation/indicators/register.h"

#include "engine/reflect/type.h"
#include "presentation/indicators/dynamic_line.h"

namespace Presentation {

void RegisterIndicators() { Engine::Register<DynamicLine, Engine::Behaviour>("DynamicLine"); }

}  // namespace Presentation
