/*
 * Registers the emitter, the number and the tween groups under the names given here;
 * `TweenerGroup` comes before the two kinds that name it as their base.
 */
#include "presentation/numbers/register.h"

#include "engine/reflect/type.h"
#include "presentation/numbers/emit_component.h"
#include "presentation/numbers/emit_manager.h"
#include "presentation/numbers/tweener_group.h"

namespace Presentation {

void RegisterNumbers() {
  Engine::Register<EmitManager>("EmitManager");
  Engine::Register<EmitComponent, Engine::Toolkit::Container>("EmitComponent");
  Engine::Register<TweenerGroup>("TweenerGroup");
  Engine::Register<TweenParrallel, TweenerGroup>("TweenParrallel");
  Engine::Register<TweenSequence, TweenerGroup>("TweenSequence");
}

}  // namespace Presentation
