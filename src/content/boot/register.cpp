#include "content/boot/register.h"

#include "content/boot/app_config.h"
#include "content/boot/app_version.h"
#include "content/boot/network_monitor.h"
#include "engine/reflect/type.h"

namespace Content {

void RegisterBoot() {
  Engine::Register<App::AppConfig, Engine::Asset>("AppConfig");
  Engine::Register<App::AppVersion, Engine::Asset>("AppVersion");
  Engine::Register<App::NetworkMonitor, Engine::Behaviour>("NetworkMonitor");
}

}  // namespace Content
