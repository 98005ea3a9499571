/*
 * Follows each finger from press to release and reports to the chain of widgets it pressed. The
 * chain is fixed at `Begin`, so moves and the end reach the same widgets wherever the finger goes,
 * and shared pointers keep them alive meanwhile. A finger without a recorded press is ignored.
 */
#include "engine/toolkit/press_router.h"

#include <algorithm>

#include "engine/toolkit/container.h"

namespace Engine::Toolkit {

void PressRouter::Begin(int finger_id, Vector2 point, Widget* hit) {
  for (const auto& widget : m_pressed[finger_id] = ChainOf(hit)) {
    widget->OnPressed(true);
    widget->onTouchBegin.FireGuarded(widget->GlobalToLocal(point));
  }
}

void PressRouter::Move(int finger_id, Vector2 point) {
  const auto press = m_pressed.find(finger_id);
  if (press == m_pressed.end()) return;
  for (const auto& widget : press->second) widget->onTouchMove.FireGuarded(widget->GlobalToLocal(point));
}

void PressRouter::End(int finger_id, Vector2 point, Widget* hit) {
  const auto press = m_pressed.extract(finger_id);
  if (!press) return;
  // Taken before the listeners run, so that what they change in the tree can't alter who is
  // clicked.
  const Chain released = ChainOf(hit);
  for (const auto& widget : press.mapped()) {
    widget->OnPressed(false);
    widget->onTouchEnd.FireGuarded(widget->GlobalToLocal(point));
  }
  for (const auto& widget : press.mapped()) {
    // A press on a button's icon that ends on its title clicks the button and its parents, but not
    // the icon.
    if (std::ranges::find(released, widget) != released.end()) widget->Click();
  }
}

PressRouter::Chain PressRouter::ChainOf(Widget* widget) {
  Chain chain;
  for (; widget; widget = widget->Parent()) chain.push_back(Share(*widget));
  return chain;
}

}  // namespace Engine::Toolkit
