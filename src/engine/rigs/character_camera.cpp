#include "engine/rigs/character_camera.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/character_body.h"
#include "engine/reflect/type.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

constexpr float kLowestPitch = 5;
constexpr float kHighestPitch = 75;

/// A game keeps a clear image behind everything to catch presses, so only a graphic that shows counts.
bool IsOnInterface(Vector2 point) {
  const auto shows = [](const Ref<GameObject>& hit) { return hit->GetComponent<Graphic>()->color.a > 0; };
  return Toolkit::Stage::IsTouchOnUI() || std::ranges::any_of(EventSystem::RaycastAll(point), shows);
}

}  // namespace

void CharacterCamera::Describe(Type<CharacterCamera>& type) {
  type.Field("viewAround", &CharacterCamera::viewAround, kVisibleToLua)
      .Field("degreesPerPixel", &CharacterCamera::degreesPerPixel, kVisibleToLua)
      .Method("Bind", &CharacterCamera::Bind);
}

void CharacterCamera::Bind(const CharacterBody& body) { follow = lookAt = body.GetTransform(); }

void CharacterCamera::Update() {
  if (!viewAround || !Input::GetMouseButton(0)) return m_pointer.reset();

  const Vector2 pointer = Input::MousePosition();
  if (m_pointer) {
    const Vector2 turn = (pointer - *m_pointer) * degreesPerPixel;
    yaw += turn.x;
    pitch = Mathf::Clamp(pitch - turn.y, kLowestPitch, kHighestPitch);
    m_pointer = pointer;
  } else if (Input::GetMouseButtonDown(0) && !IsOnInterface(pointer)) {
    m_pointer = pointer;
  }
}

void InputAxes::Describe(Type<InputAxes>& type) { type.Field("value", &InputAxes::value, kVisibleToLua); }

}  // namespace Engine
