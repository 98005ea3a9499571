// The sockets and the receive thread of the development console. It knows nothing of Lua or the scene.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace TcpServerTool {

/// Owns a file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : m_number(number) {}
  Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(m_number, other.m_number);
    return *this;
  }
  ~Descriptor();

  explicit operator bool() const { return m_number >= 0; }
  int Get() const { return m_number; }

 private:
  int m_number;
};

/// Serves one client at a time, from construction to destruction. There is no framing: each receive is one message.
class ConsoleServer {
 public:
  /// An empty `ip` listens on every address. Throws when the address is not IPv4 or cannot be bound.
  ConsoleServer(const std::string& ip, int port);
  ~ConsoleServer();

  /// Sends UTF-8 text as ASCII. Throws when no client is connected, or it takes nothing for some seconds.
  void Send(std::string_view sendStr);

  /// What has arrived since the last call, oldest first.
  std::vector<std::string> TakeMessages();

 private:
  void Serve();
  void Accept();
  void ReceiveUntilClosed();
  void SetClient(Descriptor client);
  /// Blocks until `socket` can be read; false when the server is stopping.
  bool WaitFor(const Descriptor& socket) const;

  Descriptor serverSocket;
  Descriptor m_stopSignal;
  std::mutex m_clientLock;  // only the receive thread replaces the client, so it reads it without the lock
  Descriptor clientSocket;
  std::mutex m_queueLock;
  std::vector<std::string> m_queue;
  std::thread connectThread;
};

}  // namespace TcpServerTool
