/*
 * Casts a ray from the main camera through the mouse and remembers the transform that it hits,
 * with its place on the screen.
 */
#include "troops/debug/battle_test.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace Troop {
namespace {

constexpr float kPickDistance = 100;

}  // namespace

void BattleTest::Describe(Engine::Type<BattleTest>& type) {
  type.Field("canDrag", &BattleTest::canDrag)
      .Field("canDrag2", &BattleTest::canDrag2)
      .Field("offset", &BattleTest::offset);
}

// A miss keeps the earlier pick, and `isClickCube` with it: nothing here sets that flag back to
// false.
bool BattleTest::CheckGameObject() {
  const Engine::Camera& camera = Require(Engine::Camera::Main(), "the main camera");
  const auto hit = Engine::Physics::Raycast(camera.ScreenPointToRay(Engine::Input::MousePosition()), kPickDistance);
  if (!hit) return false;
  isClickCube = true;
  dragGameObject = hit->collider->GetTransform();
  targetScreenPoint = camera.WorldToScreenPoint(dragGameObject->Position());
  return true;
}

}  // namespace Troop
