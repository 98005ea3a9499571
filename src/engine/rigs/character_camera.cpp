#include "engine/rigs/character_camera.h"

#include "engine/input/input.h"
#include "engine/physics/character_body.h"
#include "engine/reflect/type.h"
#include "engine/toolkit/stage.h"
#include "engine/ui/event_system.h"

namespace Engine {
namespace {

constexpr float kLowestPitch = 5;
constexpr float kHighestPitch = 75;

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
  } else if (Input::GetMouseButtonDown(0) && !Toolkit::Stage::IsTouchOnUI() &&
             !EventSystem::IsPointerOverGameObject()) {
    m_pointer = pointer;
  }
}

void InputAxes::Describe(Type<InputAxes>& type) { type.Field("value", &InputAxes::value, kVisibleToLua); }

}  // namespace Engine
