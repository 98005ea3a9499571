/*
 * Carries out a timeline clip's action when playback reaches the clip. `CreatePlayable` copies the
 * clip's template into a new behaviour, and `ProcessFrame` acts on the copy. A clip that waits
 * pauses its director and leaves a callback in the shared static slot, through which a script lets
 * the timeline go on.
 */
#include "citylife/bridges/interactive_clip.h"

#include "engine/animation/playable_director.h"
#include "engine/lua/lua_env.h"
#include "engine/reflect/type.h"
#include "framework/host/globals.h"

namespace CityLife {
namespace {

using Engine::At;
using Engine::Require;

/// Nil when the table "ui" has no such function; throws when there is no such table.
Engine::LuaFunction PanelFunction(std::string_view name) {
  const auto lua = Framework::Globals::GetLuaEnv();
  const auto ui = Require(lua, "the Lua environment").Global().Get<Engine::LuaTable>("ui");
  if (!ui) Engine::ThrowMissing("the Lua table \"ui\"");
  return ui.Get<Engine::LuaFunction>(name);
}

}  // namespace

void InteractiveBehaviour::ProcessFrame(const Engine::Playable&, const Engine::FrameData& frame,
                                        Engine::Ref<Engine::GameObject>) {
  // A frame without weight does not use the clip up.
  if (clipPlayed || frame.weight <= 0) return;
  switch (type) {
    case Type::OpenUI:
      // A function that the script lacks is passed over, and the clip still counts as played.
      if (const auto open = PanelFunction("OpenPanel")) open.Call(At(param, 0), At(param, 1));
      break;
    case Type::CloseUI:
      if (const auto close = PanelFunction("ClosePanel")) close.Call(At(param, 0));
      break;
    case Type::Wait:
      Require(director, "the timeline player").Pause();
      // The callback holds on to the behaviour, whose director it needs when it is called later.
      resumeTimeLine = [self = Share(*this)] { self->ResumeTimeLine(); };
      break;
  }
  // Reached only when the action has not thrown, which is what leaves a failed one open to another
  // try.
  clipPlayed = true;
}

void InteractiveBehaviour::ResumeTimeLine() const {
  if (director) director->Resume();
  // Comes last because it may destroy the very callback that is running, and its hold on this
  // behaviour with it. Touch no member after this line.
  resumeTimeLine = {};
}

std::shared_ptr<Engine::PlayableBehaviour> InteractiveClip::CreatePlayable(Engine::Ref<Engine::PlayableDirector>,
                                                                           Engine::Ref<Engine::GameObject>) {
  // A new behaviour for each call starts with `clipPlayed` false, and the template itself is never
  // marked as played.
  const auto behaviour = std::make_shared<InteractiveBehaviour>();
  behaviour->type = Require(m_template, "the clip's template").type;
  behaviour->param = m_template->param;
  behaviour->pauseScheduled = m_template->pauseScheduled;
  return behaviour;
}

void InteractiveBehaviour::Describe(Engine::Type<InteractiveBehaviour>& description) {
  description.Field("type", &InteractiveBehaviour::type, Engine::kVisibleToLua)
      .Field("param", &InteractiveBehaviour::param, Engine::kVisibleToLua)
      .Field("pauseScheduled", &InteractiveBehaviour::pauseScheduled)
      .StaticProperty("resumeTimeLine", &InteractiveBehaviour::resumeTimeLine)
      .Enum<Type>("Type", {{"OpenUI", Type::OpenUI}, {"CloseUI", Type::CloseUI}, {"Wait", Type::Wait}});
}

void InteractiveClip::Describe(Engine::Type<InteractiveClip>& type) {
  // `template` is a C++ keyword, so the member cannot bear the name it is registered under.
  type.Field("template", &InteractiveClip::m_template, Engine::kVisibleToLua)
      .Property("clipCaps", &InteractiveClip::clipCaps);
}

}  // namespace CityLife
