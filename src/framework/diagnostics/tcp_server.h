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

  /// Takes the place of a running server. An empty `ip` listens on every address; with the development switch off it
  /// listens on 127.0.0.1, and an address outside 127.0.0.0/8 throws.
  void StartServer(std::string ip, int port, LuaMsgHandler msgHandler);
  void StopServer();
  /// Throws when no client is connected, or when it has left too much unread; never waits for it.
  void SocketToClient(std::string_view sendStr);

  /// Hands the messages that have arrived to the handler, and logs what the full queue dropped.
  void Update() override;
  void OnDestroy() override { StopServer(); }
  void OnApplicationQuit() override { StopServer(); }

  std::string serverIp;
  int serverPort = 0;

 private:
  /// Drops since the last line about them. A burst ends a second after its last drop, or with the server; one that
  /// goes on is told every ten seconds.
  struct Drops {
    size_t messages = 0;
    size_t bytes = 0;
    double first = 0;  // real time
    double last = 0;
  };

  void LogDrops();
  static std::string ListenAddress(std::string ip);

  std::optional<ConsoleServer> m_server;
  LuaMsgHandler luaCallback;
  Drops m_drops;
};

}  // namespace TcpServerTool
