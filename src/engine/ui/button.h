// A canvas element that can be clicked.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

/// Takes the presses on the graphics of its object and below. The graphic on its own object darkens while it is
/// pressed, and fades while it is not interactable.
class Button : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  static void Describe(Type<Button>& type);

  void OnPointerDown(const PointerEventData& pointer) override;
  void OnPointerUp(const PointerEventData& pointer) override;
  void OnPointerClick(const PointerEventData& pointer) override;

  bool interactable = true;
  Event<void()> onClick;

 protected:
  void OnDisable() override { m_pressed = false; }
  void LateUpdate() override;

 private:
  bool m_pressed = false;
};

}  // namespace Engine
