// Tells the input manager whether a press began on the background.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Tolvane {

/// Goes on a clear canvas image that covers the screen.
class InputHandler : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  static void Describe(Engine::Type<InputHandler>& type);

  void OnPointerDown(const Engine::PointerEventData& pointer) override;
  void OnPointerUp(const Engine::PointerEventData& pointer) override;
  void OnCreate() override { Instance = this; }

  static inline Engine::Ref<InputHandler> Instance;
};

}  // namespace Tolvane
