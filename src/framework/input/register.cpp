#include "framework/input/register.h"

#include "engine/reflect/type.h"
#include "framework/input/gesture_manager.h"
#include "framework/input/input_handler.h"
#include "framework/input/input_manager.h"

namespace Framework {

void RegisterTouchInput() {
  Engine::Register<Tolvane::InputManager>("Tolvane.InputManager");
  Engine::Register<Tolvane::InputHandler, Engine::Behaviour>("Tolvane.InputHandler");
  Engine::Register<Tolvane::GestureManager, Engine::Behaviour>("Tolvane.GestureManager");
}

}  // namespace Framework
