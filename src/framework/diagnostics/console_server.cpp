#include "framework/diagnostics/console_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "framework/text/utf16.h"

namespace TcpServerTool {
namespace {

constexpr std::string_view kGreeting = "Successful Connected Server Msg";
constexpr int kBacklog = 10;
constexpr size_t kReceiveSize = 1024;
constexpr timeval kSendTimeout{.tv_sec = 3, .tv_usec = 0};
constexpr int kPauseAfterFailureMs = 100;

[[noreturn]] void ThrowSystemError(const char* action) {
  throw std::system_error(errno, std::generic_category(), action);
}

template <class Unit>
std::string ToAscii(std::basic_string_view<Unit> units) {
  constexpr unsigned kLastAscii = 0x7F;
  std::string text;
  for (const std::make_unsigned_t<Unit> unit : units) text += unit > kLastAscii ? '?' : static_cast<char>(unit);
  return text;
}

Descriptor Listen(const std::string& ip, int port) {
  sockaddr_in ipEnd{};
  ipEnd.sin_family = AF_INET;
  ipEnd.sin_port = htons(static_cast<uint16_t>(port));
  if (!std::in_range<uint16_t>(port)) throw Engine::Error("{} is not a port", port);
  if (!ip.empty() && inet_pton(AF_INET, ip.c_str(), &ipEnd.sin_addr) != 1) {
    throw Engine::Error("'{}' is not an IPv4 address", ip);
  }
  Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP));
  if (!listener) ThrowSystemError("socket");
  const int reuse = 1;  // or a restart would have to wait for the last connection to time out
  setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  if (bind(listener.Get(), reinterpret_cast<const sockaddr*>(&ipEnd), sizeof ipEnd) != 0) ThrowSystemError("bind");
  if (listen(listener.Get(), kBacklog) != 0) ThrowSystemError("listen");
  return listener;
}

void SendAll(const Descriptor& socket, std::string_view sendData) {
  while (!sendData.empty()) {
    const ssize_t sent = send(socket.Get(), sendData.data(), sendData.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) ThrowSystemError("send");
    if (sent > 0) sendData.remove_prefix(sent);
  }
}

}  // namespace

Descriptor::~Descriptor() {
  if (m_number >= 0) close(m_number);
}

ConsoleServer::ConsoleServer(const std::string& ip, int port)
    : serverSocket(Listen(ip, port)), m_stopSignal(eventfd(0, EFD_CLOEXEC)) {
  if (!m_stopSignal) ThrowSystemError("eventfd");
  connectThread = std::thread(&ConsoleServer::Serve, this);
}

ConsoleServer::~ConsoleServer() {
  eventfd_write(m_stopSignal.Get(), 1);
  connectThread.join();
}

void ConsoleServer::Send(std::string_view sendStr) {
  const std::scoped_lock lock(m_clientLock);
  if (!clientSocket) throw Engine::Error("no client is connected");
  SendAll(clientSocket, ToAscii<char16_t>(Framework::ToUtf16(sendStr)));
}

std::vector<std::string> ConsoleServer::TakeMessages() {
  const std::scoped_lock lock(m_queueLock);
  return std::exchange(m_queue, {});
}

void ConsoleServer::Serve() {
  for (pollfd stop{m_stopSignal.Get(), POLLIN, 0}; poll(&stop, 1, 0) != 1;) {
    Engine::Log::Info("Waiting for a client");
    try {
      if (!WaitFor(serverSocket)) return;
      Accept();
      ReceiveUntilClosed();
      SetClient(Descriptor());
    } catch (const std::exception& failure) {
      SetClient(Descriptor());
      Engine::Log::Info(" TcpServer Receive Except {}", failure.what());
      poll(&stop, 1, kPauseAfterFailureMs);
    }
  }
}

void ConsoleServer::Accept() {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  Descriptor client(accept4(serverSocket.Get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC));
  if (!client) ThrowSystemError("accept");
  setsockopt(client.Get(), SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);

  std::array<char, INET_ADDRSTRLEN> address{};
  inet_ntop(AF_INET, &peer.sin_addr, address.data(), address.size());
  Engine::Log::Info("Connect with {}:{}", address.data(), ntohs(peer.sin_port));

  // Under one lock, so that the greeting comes first and a greeted client can be sent to.
  const std::scoped_lock lock(m_clientLock);
  SendAll(client, kGreeting);
  clientSocket = std::move(client);
}

void ConsoleServer::ReceiveUntilClosed() {
  while (WaitFor(clientSocket)) {
    std::array<char, kReceiveSize> recvData{};
    const ssize_t recvLen = recv(clientSocket.Get(), recvData.data(), recvData.size(), 0);
    if (recvLen == 0) return;
    if (recvLen < 0) ThrowSystemError("recv");
    std::string recvStr = ToAscii(std::string_view(recvData.data(), recvLen));
    const std::scoped_lock lock(m_queueLock);
    m_queue.push_back(std::move(recvStr));
  }
}

void ConsoleServer::SetClient(Descriptor client) {
  const std::scoped_lock lock(m_clientLock);
  clientSocket = std::move(client);
}

bool ConsoleServer::WaitFor(const Descriptor& socket) const {
  std::array<pollfd, 2> watched{{{m_stopSignal.Get(), POLLIN, 0}, {socket.Get(), POLLIN, 0}}};
  while (poll(watched.data(), watched.size(), -1) < 0) {
    if (errno != EINTR) ThrowSystemError("poll");
  }
  return watched[0].revents == 0;
}

}  // namespace TcpServerTool
