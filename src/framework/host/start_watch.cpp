#include "framework/host/start_watch.h"

#include "content/boot/start_failure.h"
#include "engine/application/application.h"
#include "framework/host/globals.h"
#include "framework/log/log_manager.h"

namespace Framework::StartWatch {
namespace {

/// A limit that small shows the boot screens at most, which is easily taken for a game that ran.
void TellOfAnUnstartedGame() {
  const std::optional<int> frames = Engine::Application::Options().frames;
  if (!frames || LuaManager::GameStarted()) return;
  Engine::Log::Warning("--frames {} ended before the game's first frame: no script's GameStart ran.", *frames);
}

}  // namespace

void Install() {
  App::StartFailure::openLog = &LogManager::CreateInst;
  App::StartFailure::hostStarted = [] { return static_cast<bool>(Globals::Instance()); };
  Engine::Application::On(Engine::Application::Stage::LastFrameDrawn).Add(&TellOfAnUnstartedGame);
}

}  // namespace Framework::StartWatch
