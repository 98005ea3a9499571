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
/// Neither direction holds more than `kQueueBytes`, so a client that floods or never reads costs bounded memory, and
/// no call of the main thread waits for it.
class ConsoleServer {
 public:
  /// At most this many received messages, and bytes of them, wait for the main thread; the rest are dropped.
  static constexpr size_t kQueueMessages = 1024;
  static constexpr size_t kQueueBytes = size_t{1} << 20;

  struct Arrivals {
    std::vector<std::string> messages;  // oldest first
    size_t droppedMessages = 0;
    size_t droppedBytes = 0;
  };

  /// An empty `ip` listens on every address. Throws when the address is not IPv4 or cannot be bound.
  ConsoleServer(const std::string& ip, int port);
  ~ConsoleServer();

  /// Sends UTF-8 text as ASCII, all of it or, with an error, none: without a client, or when the client has left
  /// `kQueueBytes` unread. Never waits; the receive thread sends what the socket does not take at once.
  void Send(std::string_view sendStr);

  /// What has arrived, and what was dropped, since the last call.
  Arrivals TakeMessages();

 private:
  void Serve();
  void Accept();
  void ReceiveUntilClosed();
  void Enqueue(std::string recvStr);
  void SetClient(Descriptor client);
  /// Blocks until the server socket can be read; false when the server is stopping.
  bool WaitForClient() const;
  /// Blocks until the client can be read, sending what waits meanwhile; false when the server is stopping.
  bool WaitToReceive();
  /// Under `m_clientLock`. True when some is left.
  bool SendUnsent();

  Descriptor serverSocket;
  Descriptor m_stopSignal;
  Descriptor m_unsentSignal;  // wakes the receive thread to send what is left
  std::mutex m_clientLock;    // only the receive thread replaces the client, so it reads it without the lock
  Descriptor clientSocket;
  std::string m_unsent;
  std::mutex m_queueLock;
  Arrivals m_queue;
  size_t m_queuedBytes = 0;
  std::thread connectThread;
};

}  // namespace TcpServerTool
