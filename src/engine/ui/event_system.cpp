/*
 * Turns the touches of a frame into down, up and click calls on scene objects. A touch that begins
 * is raycast to an owner, which is stored with the finger's id, and the end of that touch looks
 * the record up again. The records, the selected object and the current event system share one
 * `PointerState` outside the component, so delivery needs no instance of it.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

struct Press {
  int finger_id = 0;
  Ref<GameObject> owner;
};

struct PointerState {
  Ref<EventSystem> current;
  Ref<GameObject> selected;
  std::vector<Press> presses;
};

/// The nearest object with a handler, from the topmost graphic at the point upward.
Ref<GameObject> OwnerAt(Vector2 point) {
  const auto hits = EventSystem::RaycastAll(point);
  if (hits.empty()) return nullptr;
  // Only the front hit is followed: when neither it nor an ancestor has a handler, the result is
  // null, even if a graphic behind it has one.
  for (Ref<Transform> node = hits.front()->GetTransform(); node; node = node->Parent()) {
    if (node->GetComponent<IPointerDownHandler>() || node->GetComponent<IPointerUpHandler>() ||
        node->GetComponent<IPointerClickHandler>()) {
      return node->GetGameObject();
    }
  }
  return nullptr;
}

template <class Handler>
void Send(const Ref<GameObject>& owner, void (Handler::*handle)(const PointerEventData&), const Touch& touch) {
  if (!owner) return;
  owner->ForEachComponent<Behaviour>([&](Behaviour& behaviour) {
    auto* handler = dynamic_cast<Handler*>(&behaviour);
    // Tested for each component just before its call, so one that an earlier handler disabled is
    // passed over.
    if (handler && behaviour.IsActiveAndEnabled())
      Guarded([&] { (handler->*handle)({touch.fingerId, touch.position}); });
  });
}

void Begin(PointerState& state, const Touch& touch) {
  const Ref<GameObject> owner = OwnerAt(touch.position);
  state.selected = owner && owner->GetComponent<Button>() ? owner : nullptr;
  // Recorded even with a null owner, and before any handler runs.
  state.presses.push_back({touch.fingerId, owner});
  Send(owner, &IPointerDownHandler::OnPointerDown, touch);
}

void End(PointerState& state, const Touch& touch) {
  const auto press = std::ranges::find(state.presses, touch.fingerId, &Press::finger_id);
  if (press == state.presses.end()) return;
  const Ref<GameObject> owner = press->owner;
  // Erasing invalidates `press`, hence the copy of the owner above.
  state.presses.erase(press);
  Send(owner, &IPointerUpHandler::OnPointerUp, touch);
  // A cancelled touch gets its up call but no click. Two null owners compare equal here, and
  // `Send` then does nothing.
  if (touch.phase == TouchPhase::Ended && OwnerAt(touch.position) == owner) {
    Send(owner, &IPointerClickHandler::OnPointerClick, touch);
  }
}

}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
  type.StaticProperty("current", &Current)
      .StaticProperty("currentSelectedGameObject", &CurrentSelectedGameObject)
      .Static("RaycastAll", &RaycastAll)
      .Static("IsPointerOverGameObject", &IsPointerOverGameObject);
}

Ref<EventSystem> EventSystem::Current() { return Lasting<PointerState>().current; }

bool EventSystem::AcceptsPresses() { return !Current() || Current()->IsActiveAndEnabled(); }

Ref<GameObject> EventSystem::CurrentSelectedGameObject() { return Lasting<PointerState>().selected; }

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vector2 screen_point) { return Canvas::Raycast(screen_point); }

bool EventSystem::IsPointerOverGameObject() { return !RaycastAll(Input::MousePosition()).empty(); }

void EventSystem::DeliverPresses() {
  auto& state = Lasting<PointerState>();
  for (const Touch& touch : Input::Presses()) {
    // The switch holds back beginnings only: a press that began earlier still gets its up call.
    if (touch.phase == TouchPhase::Began && AcceptsPresses()) Begin(state, touch);
    if (touch.IsOver()) End(state, touch);
  }
}

void EventSystem::OnEnable() { Lasting<PointerState>().current = this; }

}  // namespace Engine
