// The development console: a TCP text server whose messages go to a script. It has no login, and only Lua starts it.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "framework/diagnostics/console_server.h"

namespace TcpServerTool {

class TcpServer : public Engine::Behaviour {
 public:
  using LuaMsgHandler = Engine::Callback<void(const std::string& msg)>;

  static void Describe(Engine::Type<TcpServer>& type);

  /// Takes the place of a running server. An empty `ip` listens on every address.
  void StartServer(std::string ip, int port, LuaMsgHandler msgHandler);
  void StopServer();
  /// Throws when no client is connected.
  void SocketToClient(std::string_view sendStr);

  /// Hands the messages that have arrived to the handler.
  void Update() override;
  void OnDestroy() override { StopServer(); }
  void OnApplicationQuit() override { StopServer(); }

  std::string serverIp;
  int serverPort = 0;

 private:
  std::optional<ConsoleServer> m_server;
  LuaMsgHandler luaCallback;
};

}  // namespace TcpServerTool
