/*
 * Turns pointer events into a pressed flag and clicks, and tints the graphic on the button's own
 * object to match.
 */
#include "engine/ui/button.h"

#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kBlockedTint{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

void Button::Describe(Type<Button>& type) {
  type.Summary("Takes the clicks on the graphics of its object and below it.")
      .Field("interactable", &Button::interactable, kVisibleToLua)
      .Doc("While false, a click does nothing and the graphic fades.")
      .Property("onClick", &Button::onClick)
      .Doc("Heard on each click while `interactable`.");
}

void Button::OnPointerDown(const PointerEventData& /*pointer*/) { m_pressed = true; }

void Button::OnPointerUp(const PointerEventData& /*pointer*/) { m_pressed = false; }

void Button::OnPointerClick(const PointerEventData& /*pointer*/) {
  if (interactable) onClick();
}

void Button::LateUpdate() {
  const auto graphic = GetComponent<Graphic>();
  if (!graphic) return;
  // Set anew in each LateUpdate, so a plain write to `interactable` shows without a setter. Being
  // blocked wins over being pressed, but leaves `m_pressed` alone, so a press still held shows
  // again afterward.
  if (interactable) {
    graphic->SetTint(m_pressed ? kPressedTint : Color::White());
  } else {
    graphic->SetTint(kBlockedTint);
  }
}

}  // namespace Engine
