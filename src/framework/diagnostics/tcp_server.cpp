#include "framework/diagnostics/tcp_server.h"

#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace TcpServerTool {
namespace {

constexpr double kQuietAfterDrops = 1;  // seconds of real time
constexpr double kLongestBurst = 10;

}  // namespace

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
  if (m_server) {
    const ConsoleServer::Arrivals arrivals = m_server->TakeMessages();
    m_drops.messages += arrivals.droppedMessages;
    m_drops.bytes += arrivals.droppedBytes;
  }
  m_server.reset();
  LogDrops();
  Engine::Log::Info("Close Tcp server");
}

void TcpServer::SocketToClient(std::string_view sendStr) {
  if (!m_server) throw Engine::Error("the console is not running");
  m_server->Send(sendStr);
}

void TcpServer::Update() {
  if (!m_server) return;
  const ConsoleServer::Arrivals arrivals = m_server->TakeMessages();
  const double now = Engine::Time::Real();
  if (arrivals.droppedMessages > 0) {
    if (m_drops.messages == 0) m_drops.first = now;
    m_drops.messages += arrivals.droppedMessages;
    m_drops.bytes += arrivals.droppedBytes;
    m_drops.last = now;
    if (now - m_drops.first >= kLongestBurst) LogDrops();
  } else if (now - m_drops.last >= kQuietAfterDrops) {
    LogDrops();
  }
  for (const std::string& message : arrivals.messages) Engine::Guarded([&] { luaCallback(message); });
}

void TcpServer::LogDrops() {
  if (m_drops.messages == 0) return;
  Engine::Log::Warning("The console dropped {} messages, {} bytes, that came faster than the game took them",
                       m_drops.messages, m_drops.bytes);
  m_drops = {};
}

}  // namespace TcpServerTool
