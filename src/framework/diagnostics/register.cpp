#include "framework/diagnostics/register.h"

#include "engine/reflect/type.h"
#include "framework/diagnostics/gm_gestures.h"
#include "framework/diagnostics/log_overlay.h"
#include "framework/diagnostics/net_package.h"
#include "framework/diagnostics/tcp_server.h"

namespace Framework {

void RegisterDiagnostics() {
  using enum MSG_TYPE;
  Engine::RegisterEnum<MSG_TYPE>("MSG_TYPE",
                                 {{"CTRL_MSG", CTRL_MSG}, {"BF_MSG", BF_MSG}, {"UNIT_MSG", UNIT_MSG}, {"ALL", ALL}});
  Engine::Register<NetPackage>("NetPackage");
  Engine::Register<NetPackageCache>("NetPackageCache");
  Engine::Register<NetDebugger, Engine::Behaviour>("NetDebugger");
  Engine::Register<TcpServerTool::TcpServer, Engine::Behaviour>("TcpServerTool.TcpServer");
  Engine::Register<GMGestures, Engine::Behaviour>("GMGestures");
  Engine::Register<LogOverlay, Engine::Behaviour>("LogOverlay");
}

}  // namespace Framework
