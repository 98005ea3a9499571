/*
 * Makes the boot's settings assets and scene components known to the engine by name, each with its
 * base class, Asset or Behaviour.
 */
#include "content/boot/register.h"

#include "content/boot/app_config.h"
#include "content/boot/app_startup.h"
#include "content/boot/app_version.h"
#include "content/boot/background_adapter.h"
#include "content/boot/network_monitor.h"
#include "content/boot/update_screen.h"
#include "engine/reflect/type.h"

namespace Content {

void RegisterBoot() {
  Engine::Register<App::AppConfig, Engine::Asset>("AppConfig");
  Engine::Register<App::AppVersion, Engine::Asset>("AppVersion");
  Engine::Register<App::NetworkMonitor, Engine::Behaviour>("NetworkMonitor");
  // The start-failure messages name the components AppStartup and UpdateScreen, so a change of
  // name here has to reach those texts too.
  Engine::Register<App::AppStartup, Engine::Behaviour>("AppStartup");
  Engine::Register<App::UpdateScreen, Engine::Behaviour>("UpdateScreen");
  Engine::Register<App::BackgroundAdapter, Engine::Behaviour>("BackgroundAdapter");
}

}  // namespace Content
