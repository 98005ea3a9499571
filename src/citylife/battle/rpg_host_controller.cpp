/*
 * Turns the stick's push into facing, gait and forward motion, once a frame. `Update` reads the
 * stick as a direction in the world, picks a gait from the length of the press and the strength of
 * the push, turns the character, and then advances or idles. The entity carries the push, the gait
 * flags and the speed from one step to the next, so the order of the steps matters. The press and
 * release handlers move nothing themselves; they leave state for the next `Update`.
 */
#include "citylife/battle/rpg_host_controller.h"

#include <algorithm>

#include "citylife/battle/entity_host.h"
#include "engine/input/input.h"
#include "engine/physics/character_body.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/rigs/character_camera.h"

namespace CityLife {
namespace {

using Engine::Quaternion;
using Engine::Require;
using Engine::Vector2;
using Engine::Vector3;
using RPG::EntityHost;
namespace Log = Engine::Log;

// How far the stick is pushed.
constexpr float kLeastWalk = 0.2f;
// A push of exactly 0.5 still walks, since a run needs more than this.
constexpr float kMostWalk = 0.5f;

}  // namespace

void RpgHostController::Describe(Engine::Type<RpgHostController>& type) {
  using Engine::kVisibleToLua;
  type.Field("MovementAxes", &RpgHostController::MovementAxes)
      .Field("CameraAxes", &RpgHostController::CameraAxes)
      .Field("host", &RpgHostController::host)
      .Field("entityHost", &RpgHostController::entityHost, kVisibleToLua)
      .Field("delay", &RpgHostController::delay, kVisibleToLua)
      .Field("changeSpeed", &RpgHostController::changeSpeed, kVisibleToLua)
      .Property("movementX", &RpgHostController::movementX)
      .Property("movementY", &RpgHostController::movementY)
      .Method("Acitvite", &RpgHostController::Acitvite)
      .Method("SetJosyBegin", &RpgHostController::SetJosyBegin)
      .Method("SetJosyEnd", &RpgHostController::SetJosyEnd);
}

void RpgHostController::Acitvite(Vector3 localPosition, const Engine::Transform& CharacterCamera) {
  GetGameObject().SetActive(true);
  Require(CharacterCamera.GetComponent<Engine::CharacterCamera>(), "the character's camera")
      .Bind(Require(GetComponent<Engine::CharacterBody>(), "the character's body"));
  GetTransform().SetLocalPosition(localPosition);
}

void RpgHostController::SetJosyBegin() {
  if (!entityHost) return;
  m_held = true;
  // Each press restarts the clock by which `ChooseGait` tells a hold from a tap.
  m_pressTime = Engine::Time::Now();
  Log::Info("按钮按下");
}

void RpgHostController::SetJosyEnd() {
  if (!entityHost) return;
  m_held = entityHost->iswalk = entityHost->isrun = false;
  // `ReadStick` sets this again in the next `Update`, so a stick that is still pushed then leads
  // to `IdleTurn`, not to `Idle`.
  entityHost->SpeedZValue = 0;
  Log::Info("按钮松开");
}

void RpgHostController::Start() {
  // An entity that was set beforehand wins, and `host` may then be empty.
  if (entityHost) return;
  Engine::Transform& model = Require(host, "the character's model");
  entityHost = model.GetComponent<EntityHost>();
  if (entityHost) return;
  entityHost = model.GetGameObject().AddComponent<EntityHost>();
  entityHost->InitState(model);
}

void RpgHostController::Update() {
  EntityHost& entity = Require(entityHost, "the character's entity");
  // Must come first: it stores the push in `SpeedZValue`, which the gait and the choice between
  // the two idle states depend on.
  const Vector3 direction = ReadStick(entity);
  const bool moves = m_held && ChooseGait(entity);
  // A zero direction has no heading, so the character keeps its facing. The turn precedes
  // `Advance`, which thus moves with this frame's rotation.
  if (!Approximately(direction, Vector3{})) TurnToward(direction, entity);

  if (moves) return Advance(entity);
  entity.SpeedZValue > 0 ? entity.IdleTurn() : entity.Idle();
}

/// Answers where the stick points in the world.
Vector3 RpgHostController::ReadStick(EntityHost& entity) {
  // A value that is not finite counts as rest, which keeps it out of the rotation.
  Vector2 stick = MovementAxes && IsFinite(MovementAxes->value) ? MovementAxes->value : Vector2{};
  if (stick == Vector2{}) stick = {Engine::Input::GetAxis("Movement X"), Engine::Input::GetAxis("Movement Y")};
  movementX = stick.x;
  movementY = stick.y;
  // The larger axis counts, not the length: (0.3, -0.4) gives 0.4.
  entity.SpeedZValue = std::max(std::abs(stick.x), std::abs(stick.y));
  if (stick == Vector2{}) return {};

  // Only the camera's yaw is used, so a camera that looks down does not tilt the direction off the
  // ground. At a yaw of 90, a stick pushed forward points a quarter turn away from the world's
  // forward axis.
  const float cameraYaw = Require(Engine::Camera::Main(), "the main camera").GetTransform().EulerAngles().y;
  return Quaternion::Euler(0, cameraYaw, 0) * OnGround(stick);
}

/// Answers whether the press is a hold. One with the stick near its middle keeps the last speed, in neither gait.
bool RpgHostController::ChooseGait(EntityHost& entity) {
  const bool isHold = Engine::Time::Now() - m_pressTime > delay;
  Log::Info("{}", isHold ? "长按" : "点击进入转身状态");
  // The run is settled first because the walk excludes it, so at most one flag is set. In a hold,
  // 0.6 runs, 0.3 walks and 0.1 does neither.
  entity.isrun = isHold && entity.SpeedZValue > kMostWalk;
  entity.iswalk = isHold && !entity.isrun && entity.SpeedZValue >= kLeastWalk;
  if (entity.iswalk) {
    AimForSpeed(entity.walkSpeed);
    Log::Info("小于0.5");
  } else if (entity.isrun) {
    AimForSpeed(entity.runSpeed);
    Log::Info("大大大大大大大大大大大大大大0.5");
  }
  return isHold;
}

void RpgHostController::AimForSpeed(float speed) {
  // This is called in each frame of a gait, so the blend restarts only when the target changes.
  // Without the test it would never get past its first step.
  if (speed != m_targetSpeed) m_speedBlend = 0;
  m_targetSpeed = speed;
}

void RpgHostController::TurnToward(Vector3 direction, EntityHost& entity) {
  const Quaternion wanted = Quaternion::LookRotation(direction);
  // `rotateSpeed` is the share of the remaining turn made in one frame: at 0.5, a character 90
  // degrees off turns by 45.
  GetTransform().SetRotation(Slerp(GetTransform().Rotation(), wanted, entity.rotateSpeed));

  const float wantedYaw = wanted.EulerAngles().y;
  // Read after the turn, so the entity gets the angle that is still left, taken the short way
  // round: from 350 to 10 it is 20, not -340.
  const float yaw = GetTransform().EulerAngles().y;
  entity.targeteulerY = Engine::Mathf::DeltaAngle(yaw, wantedYaw);
  entity.SetRotate(entity.targeteulerY);
  Log::Info("目标旋转角度{} 自身旋转角度: {}  旋转差值: {}旋转角度速度:{}", wantedYaw, yaw, entity.targeteulerY,
            entity.rotateSpeed);
}

void RpgHostController::Advance(EntityHost& entity) {
  entity.Move();
  m_speedBlend = std::min(m_speedBlend + changeSpeed, 1.0f);
  // The blend starts from the current speed, not from the one at the change, so it closes in
  // faster than linearly. From 0 toward 10 with steps of 0.2, the speeds are 2, 5.2, 8.08, 9.616
  // and 10, if nothing else sets `moveSpeed`.
  entity.moveSpeed = Engine::Mathf::Lerp(entity.moveSpeed, m_targetSpeed, m_speedBlend);
  Log::Info("currChangeSpeed:{} moveSpeed:{} targetMoveSpeed:{}", m_speedBlend, entity.moveSpeed, m_targetSpeed);
  GetTransform().Translate(Vector3::Forward() * (entity.moveSpeed * Engine::Time::Delta()));
}

}  // namespace CityLife
