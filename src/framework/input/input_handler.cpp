/*
 * Keeps the input manager's static background flag current: a press sets it to whether the
 * toolkit's interface was missed, and a release off the interface turns it on.
 */
#include "framework/input/input_handler.h"

#include "engine/reflect/type.h"
#include "engine/toolkit/stage.h"
#include "framework/input/input_manager.h"

namespace Tolvane {

void InputHandler::Describe(Engine::Type<InputHandler>& type) {
  using Pointer = std::optional<Engine::PointerEventData>;
  type.StaticProperty("Instance", &Instance)
      .Method("OnPointerDown", [](InputHandler& self, Pointer) { self.OnPointerDown({}); })
      .Method("OnPointerUp", [](InputHandler& self, Pointer) { self.OnPointerUp({}); });
}

void InputHandler::OnPointerDown(const Engine::PointerEventData& /*pointer*/) {
  InputManager::IsBgActived = !Engine::Toolkit::Stage::IsTouchOnUI();
}

// A release over the interface leaves the flag as the press set it.
void InputHandler::OnPointerUp(const Engine::PointerEventData& /*pointer*/) {
  if (!Engine::Toolkit::Stage::IsTouchOnUI()) InputManager::IsBgActived = true;
}

}  // namespace Tolvane
