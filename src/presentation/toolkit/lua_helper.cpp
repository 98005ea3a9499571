/*
 * Binds the toolkit's general operations to one type for scripts: logging, ray casts, nav mesh
 * queries and positions as plain numbers. Describe adds these itself, then hands the same type to
 * the flight, camera and model groups. Arguments of unknown kind go through TransformIn, which
 * turns a failed conversion into null, so the position calls tolerate them.
 */
#include "presentation/toolkit/lua_helper.h"

#include "engine/lua/lua_env.h"
#include "engine/lua/lua_value.h"
#include "engine/physics/collider.h"
#include "engine/physics/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "framework/host/globals.h"
#include "framework/log/log_manager.h"
#include "presentation/host_events/host_events.h"

namespace Presentation {
namespace {

using Engine::LogType;
using Engine::LuaValue;
using Engine::RaycastHit;
using Engine::Ref;
using Engine::Vector3;

using Numbers = std::tuple<float, float, float>;

constexpr int kWarningLevel = 3;
// ClosestPoint searches this far around the position, and returns the position unchanged when it
// finds nothing.
constexpr float kNavMeshReach = 1;

Numbers Split(Vector3 v) { return {v.x, v.y, v.z}; }

/// As the script itself would print it; only a text, while the Lua host is starting or ending.
std::string TextOf(const LuaValue& value) {
  const auto lua = Framework::Globals::GetLuaEnv();
  if (!lua || value.Kind() == Engine::ValueKind::Text) return value.As<std::string>();
  // Goes through the global `tostring`, so nil, numbers and tables with their own text form come
  // out as scripts know them.
  return lua->Global().Get<Engine::LuaFunction>("tostring").Call<std::string>(value);
}

void LogForLua(int logLevel, const LuaValue& message) {
  // Level 3 is a warning; 2 and below are plain logs, 4 and above are errors.
  const LogType type = logLevel == kWarningLevel  ? LogType::Warning
                       : logLevel < kWarningLevel ? LogType::Log
                                                  : LogType::Error;
  Engine::Log::Write(type, TextOf(message));
}

bool Raycast(const Engine::Ray& ray, RaycastHit* hitInfo) {
  // `hitInfo` is written on a miss too, with a default hit, so no older result lingers in it. It
  // must not be null.
  const std::optional<RaycastHit> hit = Engine::Physics::Raycast(ray);
  *hitInfo = hit.value_or(RaycastHit{});
  return hit.has_value();
}

Numbers GetPositionXYZ(const LuaValue& obj) {
  const auto transform = TransformIn(obj);
  // Anything without a transform reads as 0, 0, 0, which a script cannot tell from an object at
  // the origin.
  return Split(transform ? transform->Position() : Vector3{});
}

void SetPositionXYZ(const LuaValue& obj, float x, float y, float z) {
  if (const auto transform = TransformIn(obj)) transform->SetPosition({x, y, z});
}

void SetForwardXYZ(const LuaValue& obj, float x, float y, float z) {
  if (const auto transform = TransformIn(obj)) transform->SetForward({x, y, z});
}

}  // namespace

Ref<Engine::Transform> TransformOf(Ref<Engine::Object> object) {
  // A scene object is tried first and answers with its transform; otherwise the object must itself
  // be one.
  if (const auto game_object = object.As<Engine::GameObject>()) return game_object->GetTransform();
  return object.As<Engine::Transform>();
}

Ref<Engine::Transform> TransformIn(const LuaValue& value) {
  try {
    return TransformOf(value.As<Ref<Engine::Object>>());
  } catch (const Engine::Error&) {
    // Only the engine's own error, as from a value that is no object, becomes null; other
    // exceptions pass through.
    return nullptr;
  }
}

void LuaHelper::Describe(Engine::Type<LuaHelper>& type) {
  type.Static("InitHelper", &Framework::LogManager::CreateInst)
      .Static("LogForLua", &LogForLua)
      .Static("RegistEventToLua", &RegistEventToLua)
      .Static("RemoveEventToLua", &RemoveEventToLua)
      .Static("Raycast", &Raycast)
      .Static("RaycastHitInfo",
              [](const Engine::Ray& ray) { return Engine::Physics::Raycast(ray).value_or(RaycastHit{}); })
      .Static("ClosestPoint",
              [](Vector3 pos) { return Engine::NavMesh::SamplePosition(pos, kNavMeshReach).value_or(pos); })
      .Static("IsEngineObjetNull", [](Ref<Engine::Object> tf) { return !tf; })
      .Static("GetPositionXYZ", &GetPositionXYZ)
      .Static("SetPositionXYZ", &SetPositionXYZ)
      .Static("SetForwardXYZ", &SetForwardXYZ)
      .Static("GetSubVector3", [](Vector3 v1, Vector3 v2) { return Split(v1 - v2); })
      .Static("GetV3Normalized", [](Vector3 v1) { return Split(Normalized(v1)); });

  // Scripts still call these, and expect nothing of them.
  type.Static("IsFileExistCaseSensitive", [] { return true; });
  for (const char* name :
       {"ExpandHierarchyForDebug", "DumpMemoryInfo", "SaveToTxt", "SetMoveState", "SetMoveDerection"}) {
    type.Static(name, [] {});
  }

  DescribeFlights(type);
  DescribeCameras(type);
  DescribeModels(type);
}

}  // namespace Presentation
