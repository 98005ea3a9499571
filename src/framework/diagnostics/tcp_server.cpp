#include "framework/diagnostics/tcp_server.h"

#include "engine/reflect/type.h"

namespace TcpServerTool {

void TcpServer::Describe(Engine::Type<TcpServer>& type) {
  type.Field("serverIp", &TcpServer::serverIp, Engine::kVisibleToLua)
      .Field("serverPort", &TcpServer::serverPort, Engine::kVisibleToLua)
      .Method("StartServer", &TcpServer::StartServer)
      .Method("StopServer", &TcpServer::StopServer)
      .Method("SocketToClient", &TcpServer::SocketToClient);
}

void TcpServer::StartServer(std::string ip, int port, LuaMsgHandler msgHandler) {
  serverIp = std::move(ip);
  serverPort = port;
  luaCallback = std::move(msgHandler);
  m_server.emplace(serverIp, serverPort);
}

void TcpServer::StopServer() {
  luaCallback = nullptr;
  m_server.reset();
  Engine::Log::Info("Close Tcp server");
}

void TcpServer::SocketToClient(std::string_view sendStr) {
  if (!m_server) throw Engine::Error("the console is not running");
  m_server->Send(sendStr);
}

void TcpServer::Update() {
  if (!m_server) return;
  for (const std::string& message : m_server->TakeMessages()) Engine::Guarded([&] { luaCallback(message); });
}

}  // namespace TcpServerTool
