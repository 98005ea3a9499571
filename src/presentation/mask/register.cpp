/*
 * Registers DrawMask with reflection as a Behaviour, under its own class name.
 */
#include "presentation/mask/register.h"

#include "engine/reflect/type.h"
#include "presentation/mask/draw_mask.h"

namespace Presentation {

void RegisterMask() { Engine::Register<DrawMask, Engine::Behaviour>("DrawMask"); }

}  // namespace Presentation
