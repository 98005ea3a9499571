#include "framework/diagnostics/console_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <span>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "framework/text/utf16.h"

namespace TcpServerTool {
namespace {

constexpr std::string_view kGreeting = "Successful Connected Server Msg";
constexpr int kBacklog = 10;
constexpr size_t kReceiveSize = 1024;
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

/// Sends what the socket takes now, from the front of `unsent`. Throws when the client has gone.
void SendSome(const Descriptor& socket, std::string& unsent) {
  size_t sentLen = 0;
  while (sentLen < unsent.size()) {
    const ssize_t sent = send(socket.Get(), unsent.data() + sentLen, unsent.size() - sentLen, MSG_NOSIGNAL);
    if (sent > 0) sentLen += sent;
    if (sent >= 0 || errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    ThrowSystemError("send");
  }
  unsent.erase(0, sentLen);
}

bool Poll(std::span<pollfd> watched) {
  while (poll(watched.data(), watched.size(), -1) < 0) {
    if (errno != EINTR) ThrowSystemError("poll");
  }
  return watched[0].revents == 0;
}

}  // namespace

Descriptor::~Descriptor() {
  if (m_number >= 0) close(m_number);
}

ConsoleServer::ConsoleServer(const std::string& ip, int port)
    : serverSocket(Listen(ip, port)),
      m_stopSignal(eventfd(0, EFD_CLOEXEC)),
      m_unsentSignal(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!m_stopSignal || !m_unsentSignal) ThrowSystemError("eventfd");
  connectThread = std::thread(&ConsoleServer::Serve, this);
}

ConsoleServer::~ConsoleServer() {
  eventfd_write(m_stopSignal.Get(), 1);
  connectThread.join();
}

void ConsoleServer::Send(std::string_view sendStr) {
  const std::string sendData = ToAscii<char16_t>(Framework::ToUtf16(sendStr));
  const std::scoped_lock lock(m_clientLock);
  if (!clientSocket) throw Engine::Error("no client is connected");
  if (m_unsent.size() + sendData.size() > kQueueBytes) {
    throw Engine::Error("the client is not reading: {} bytes wait for it, and {} more would pass the limit of {}",
                        m_unsent.size(), sendData.size(), kQueueBytes);
  }
  m_unsent += sendData;
  if (SendUnsent()) eventfd_write(m_unsentSignal.Get(), 1);
}

ConsoleServer::Arrivals ConsoleServer::TakeMessages() {
  const std::scoped_lock lock(m_queueLock);
  m_queuedBytes = 0;
  return std::exchange(m_queue, {});
}

void ConsoleServer::Serve() {
  for (pollfd stop{m_stopSignal.Get(), POLLIN, 0}; poll(&stop, 1, 0) != 1;) {
    Engine::Log::Info("Waiting for a client");
    try {
      if (!WaitForClient()) return;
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
  // Non-blocking, so that neither a send nor a receive ever waits on the client.
  Descriptor client(
      accept4(serverSocket.Get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC | SOCK_NONBLOCK));
  if (!client) ThrowSystemError("accept");

  std::array<char, INET_ADDRSTRLEN> address{};
  inet_ntop(AF_INET, &peer.sin_addr, address.data(), address.size());
  Engine::Log::Info("Connect with {}:{}", address.data(), ntohs(peer.sin_port));

  // Under one lock, so that the greeting comes first and a greeted client can be sent to.
  const std::scoped_lock lock(m_clientLock);
  clientSocket = std::move(client);
  m_unsent = kGreeting;
  SendUnsent();
}

void ConsoleServer::ReceiveUntilClosed() {
  while (WaitToReceive()) {
    std::array<char, kReceiveSize> recvData{};
    const ssize_t recvLen = recv(clientSocket.Get(), recvData.data(), recvData.size(), 0);
    if (recvLen == 0) return;
    if (recvLen < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    if (recvLen < 0) ThrowSystemError("recv");
    Enqueue(ToAscii(std::string_view(recvData.data(), recvLen)));
  }
}

void ConsoleServer::Enqueue(std::string recvStr) {
  const std::scoped_lock lock(m_queueLock);
  if (m_queue.messages.size() < kQueueMessages && m_queuedBytes + recvStr.size() <= kQueueBytes) {
    m_queuedBytes += recvStr.size();
    m_queue.messages.push_back(std::move(recvStr));
  } else {
    ++m_queue.droppedMessages;
    m_queue.droppedBytes += recvStr.size();
  }
}

void ConsoleServer::SetClient(Descriptor client) {
  const std::scoped_lock lock(m_clientLock);
  clientSocket = std::move(client);
  m_unsent.clear();
}

bool ConsoleServer::WaitForClient() const {
  std::array<pollfd, 2> watched{{{m_stopSignal.Get(), POLLIN, 0}, {serverSocket.Get(), POLLIN, 0}}};
  return Poll(watched);
}

bool ConsoleServer::WaitToReceive() {
  for (;;) {
    bool sending = false;
    {
      const std::scoped_lock lock(m_clientLock);
      sending = !m_unsent.empty();
    }
    const auto events = static_cast<short>(sending ? POLLIN | POLLOUT : POLLIN);
    std::array<pollfd, 3> watched{
        {{m_stopSignal.Get(), POLLIN, 0}, {m_unsentSignal.Get(), POLLIN, 0}, {clientSocket.Get(), events, 0}}};
    if (!Poll(watched)) return false;
    if (watched[1].revents != 0) {
      eventfd_t ignored = 0;
      eventfd_read(m_unsentSignal.Get(), &ignored);
    }
    if ((watched[2].revents & POLLOUT) != 0) {
      const std::scoped_lock lock(m_clientLock);
      SendUnsent();
    }
    if ((watched[2].revents & ~POLLOUT) != 0) return true;
  }
}

bool ConsoleServer::SendUnsent() {
  SendSome(clientSocket, m_unsent);
  return !m_unsent.empty();
}

}  // namespace TcpServerTool
