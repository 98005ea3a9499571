#include "framework/diagnostics/tcp_server.h"

#include <arpa/inet.h>

#include "content/boot/app_config.h"

#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace TcpServerTool {
namespace {

constexpr double kQuietAfterDrops = 1;  // seconds of real time
constexpr double kLongestBurst = 10;
constexpr std::string_view kLoopback = "127.0.0.1";
constexpr uint32_t kLoopbackNet = 127;  // 127.0.0.0/8

}  // namespace

void TcpServer::Describe(Engine::Type<TcpServer>& type) {
  type.Field("serverIp", &TcpServer::serverIp, Engine::kVisibleToLua)
      .Field("serverPort", &TcpServer::serverPort, Engine::kVisibleToLua)
      .Method("StartServer", &TcpServer::StartServer)
      .Method("StopServer", &TcpServer::StopServer)
      .Method("SocketToClient", &TcpServer::SocketToClient);
}

std::string TcpServer::ListenAddress(std::string ip) {
  if (App::AppConfig::Get().development) return ip;
  // The console hands its commands to the scripts and asks for no login, so in a shipped build nobody else on the
  // player's network may reach it.
  if (ip.empty()) return std::string(kLoopback);
  in_addr address{};
  if (inet_pton(AF_INET, ip.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == kLoopbackNet) return ip;
  throw Engine::Error("the console listens on loopback only, since the development switch is off: '{}' is not", ip);
}

void TcpServer::StartServer(std::string ip, int port, LuaMsgHandler msgHandler) {
  ip = ListenAddress(std::move(ip));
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
