/*
 * Acts on colliders that enter or leave trigger volumes. Battle and box checkpoints pass the event
 * to Lua as one string argument through `CallLua`, while a move checkpoint re-parents the visitor
 * without any script.
 */
#include "citylife/checkpoints/checkpoints.h"

#include "engine/reflect/type.h"
#include "engine/scene/layers.h"
#include "framework/host/globals.h"
#include "framework/host/lua_const.h"

namespace RPG {
namespace {

using Engine::Collider;
using Engine::kVisibleToLua;

namespace LuaConst = Framework::LuaConst;

void CallLua(const std::string& global, const std::string& argument) {
  // Without globals or a Lua manager the event is dropped silently.
  const auto globals = Framework::Globals::Instance();
  if (const auto lua = globals ? globals->GetLuaManager() : nullptr) lua->CallLuaGlobalFunctionEx(global, argument);
}

}  // namespace

void CheckpointBase::OnCreate() { GetGameObject().SetLayer(Engine::Layers::Find("Water")); }

void Checkpoint::Describe(Engine::Type<Checkpoint>& type) {
  type.Field("targetPoint", &Checkpoint::targetPoint, kVisibleToLua);
}

void BattleCheckPoint::Describe(Engine::Type<BattleCheckPoint>& type) {
  type.Field("eventId", &BattleCheckPoint::eventId, kVisibleToLua);
}

void BattleCheckPoint::OnTriggerEnter(Collider& /*other*/) {
  // Switching the collider off before the script runs makes this a one-time trigger; nothing here
  // switches it on again.
  GetComponent<Collider>()->SetEnabled(false);
  CallLua(LuaConst::LuaRPGBattleTriggerEventFuncName, std::string(Name()));
}

void BoxCheckpoint::Describe(Engine::Type<BoxCheckpoint>& type) {
  type.Field("actId", &BoxCheckpoint::actId, kVisibleToLua);
}

void BoxCheckpoint::OnTriggerEnter(Collider& /*other*/) {
  CallLua(LuaConst::LuaRPGTriggerEnterEventFuncName, std::to_string(actId));
}
void BoxCheckpoint::OnTriggerExit(Collider& /*other*/) {
  CallLua(LuaConst::LuaRPGTriggerExitEventFuncName, std::to_string(actId));
}

void MoveCheckpoint::Describe(Engine::Type<MoveCheckpoint>& type) {
  type.Field("trans", &MoveCheckpoint::trans, kVisibleToLua);
}

void MoveCheckpoint::OnTriggerEnter(Collider& other) {
  // Only the direct parent is compared, so a visitor deeper below `trans` is still moved up to be
  // its child. A visitor at the scene root has no parent, hence the empty name in the log.
  const Engine::Ref<Engine::Transform> parent = other.GetTransform().Parent();
  if (!trans || parent == trans) return;
  Engine::Log::Warning("OnTriggerEnter {} && {} ", parent ? parent->Name() : "", trans->Name());
  other.GetTransform().SetParent(trans);
}

}  // namespace RPG
