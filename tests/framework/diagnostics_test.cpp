// The console, with real clients on loopback; the network message log; and the developer gesture.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "content/boot/app_config.h"
#include "engine/lua/lua_env.h"
#include "framework/diagnostics/gm_gestures.h"
#include "framework/diagnostics/net_package.h"
#include "framework/diagnostics/tcp_server.h"
#include "framework/host/globals.h"
#include "support/content_support.h"
#include "support/input_support.h"

namespace {

using TcpServerTool::ConsoleServer;
using TcpServerTool::Descriptor;
using TcpServerTool::TcpServer;
using testing::HasSubstr;
using Testing::Step;

constexpr const char* kGreeting = "Successful Connected Server Msg";
constexpr int kPatienceMs = 10000;

sockaddr_in Loopback(int port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// Binds to port 0, which lets the kernel choose a free port, and asks the socket which one it got.
// The probe never listens, and gives the port up on return so that the server can take it.
int FreePort() {
  const Descriptor probe(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(probe.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(probe.Get(), reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// A blocking client. Connecting needs no frame and no waiting server, because the kernel completes
// it as long as the listening queue has room.
class Peer {
 public:
  explicit Peer(int port) {
    const sockaddr_in address = Loopback(port);
    EXPECT_EQ(connect(m_socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }

  // Blocks once the socket buffers are full, which is why a large amount is sent from a thread of
  // its own.
  void Send(std::string_view text) const { send(m_socket.Get(), text.data(), text.size(), 0); }
  void Leave() { m_socket = Descriptor(); }
  /// Sends no more, and leaves once the server has read it all; a client that left with bytes unread would reset the
  /// connection, and lose what the server had not yet read.
  void Finish() const { shutdown(m_socket.Get(), SHUT_WR); }

  /// Waits, running no frame, until something can be read; reads none of it.
  bool AwaitBytes() const {
    pollfd wanted{m_socket.Get(), POLLIN, 0};
    // Also true when the server has closed the connection, as the end of the stream counts as
    // readable.
    return poll(&wanted, 1, kPatienceMs) == 1;
  }

  /// Runs frames while it waits. Empty once the server has closed the connection.
  std::string Receive(int patience_ms = kPatienceMs) const {
    // Each round waits up to a millisecond and then runs a frame, so the patience counts rounds,
    // and real time may be longer. A patience of 30 ends at the thirtieth empty poll.
    for (pollfd wanted{m_socket.Get(), POLLIN, 0}; poll(&wanted, 1, 1) == 0; Step()) {
      if (--patience_ms == 0) return "silence";
    }
    std::string text(2048, '\0');
    // Zero on a close and -1 on an error both give an empty string. One call returns at most 2048
    // bytes, so longer text takes several.
    text.resize(std::max<ssize_t>(recv(m_socket.Get(), text.data(), text.size(), 0), 0));
    return text;
  }

 private:
  Descriptor m_socket{socket(AF_INET, SOCK_STREAM, 0)};
};

TEST(Console, ServesOneClientAtATimeInAscii) {
  const int port = FreePort();
  const auto console = Testing::Make<TcpServer>();
  console->StartServer("127.0.0.1", port, [=](const std::string& line) { console->SocketToClient(line + " é😀"); });
  // With no client connected, sending throws instead of dropping the text.
  EXPECT_THROW(console->SocketToClient("anybody?"), Engine::Error);

  Peer first(port);
  EXPECT_EQ(first.Receive(), kGreeting);
  const Peer second(port);
  first.Send("h\xC3\xA9");
  // Coming in, each byte outside ASCII turns into a question mark, two for the letter. Going out
  // it is one for each UTF-16 unit: one for the letter and two for the emoji.
  EXPECT_EQ(first.Receive(), "h?? ???");
  // The kernel has accepted the second connection, but the server greets it only after the first
  // client has left.
  EXPECT_EQ(second.Receive(30), "silence");

  first.Leave();
  EXPECT_EQ(second.Receive(), kGreeting);
}

/// The address that the kernel says a socket listens on at that port; empty when none does.
std::string ListeningAddress(int port) {
  std::ifstream table("/proc/net/tcp");
  for (std::string line; std::getline(table, line);) {
    unsigned address = 0;
    unsigned listening_port = 0;
    unsigned state = 0;
    // Address, port and state are hexadecimal, and 0A means listening. Starred fields are skipped
    // and not counted, so a full match gives 3, and the table's heading gives fewer. The address
    // is already in network order, so it is used without swapping.
    if (std::sscanf(line.c_str(), " %*d: %x:%x %*x:%*x %x", &address, &listening_port, &state) == 3 &&
        listening_port == static_cast<unsigned>(port) && state == 0x0A) {
      in_addr found{.s_addr = address};
      return inet_ntoa(found);
    }
  }
  return "";
}

/// With no login in front of the scripts' commands, a shipped build keeps the console to the device itself.
TEST(Console, ListensOnEveryAddressOnlyInADevelopmentBuild) {
  const auto console = Testing::Make<TcpServer>();
  // The order matters: the loop leaves development off, which the refusals below depend on.
  // Starting again on the same object replaces the earlier listener.
  for (const bool development : {true, false}) {
    App::AppConfig::Get().development = development;
    const int port = FreePort();
    console->StartServer("", port, {});
    EXPECT_EQ(ListeningAddress(port), development ? "0.0.0.0" : "127.0.0.1");
    const Peer peer(port);
    EXPECT_EQ(peer.Receive(), kGreeting);
  }
  // The last address lies just past the loopback block, whose addresses all begin with 127.
  for (const char* elsewhere : {"0.0.0.0", "192.168.1.20", "128.0.0.1"}) {
    EXPECT_THAT(Testing::ErrorOf([&] { console->StartServer(elsewhere, FreePort(), {}); }), HasSubstr("loopback only"))
        << elsewhere;
  }
  const int port = FreePort();
  console->StartServer("127.0.0.1", port, {});
  EXPECT_EQ(ListeningAddress(port), "127.0.0.1");
}

TEST(Console, StopsFromItsHandlerWhileAClientIsConnected) {
  const int port = FreePort();
  const auto console = Testing::Make<TcpServer>();
  // The second round takes the same port at once, which shows that stopping has released it.
  for (int round = 0; round < 2; ++round) {
    console->StartServer("127.0.0.1", port, [=](const std::string&) { console->StopServer(); });
    // A second server cannot take the port, and its failure leaves the first one working, as the
    // greeting shows.
    EXPECT_THROW(Testing::Make<TcpServer>()->StartServer("127.0.0.1", port, {}), std::exception);
    const Peer peer(port);
    EXPECT_EQ(peer.Receive(), kGreeting);
    peer.Send("stop");
    // Empty means closed: the handler stopped the server that was still calling it.
    EXPECT_EQ(peer.Receive(), "");
  }
  // Only numeric addresses are accepted; a host name is not looked up.
  EXPECT_THROW(console->StartServer("localhost", port, {}), Engine::Error);
}

/// Connects, then from a thread of its own sends `size` bytes and reads none.
class Flood {
 public:
  // The connection is made on the caller's thread before the sending starts, so a client created
  // after this one is behind it in the queue.
  Flood(int port, size_t size)
      : m_peer(port), m_thread([this, size] {
          m_peer.Send(std::string(size, 'f'));
          m_peer.Finish();
          done = true;
        }) {}
  // Waits until everything is sent; only then is the socket closed.
  ~Flood() { m_thread.join(); }

  // Declared before the thread, so that it is initialised before the thread can set it.
  std::atomic<bool> done = false;

 private:
  Peer m_peer;
  std::thread m_thread;
};

TEST(Console, HoldsAndHandsOnBoundedAmountsOfAFlood) {
  // 16 MiB, that is 16,777,216 bytes.
  constexpr size_t kFloodBytes = size_t{16} << 20;
  const int port = FreePort();
  const auto console = Testing::Make<TcpServer>();
  size_t frameBytes = 0;
  size_t frameMessages = 0;
  console->StartServer("127.0.0.1", port, [&](const std::string& message) {
    frameBytes += message.size();
    ++frameMessages;
  });
  const Testing::LogCapture log;

  // While no frame runs the whole flood arrives, which the next client's greeting shows: one client at a time.
  std::optional<Flood> flood(std::in_place, port, kFloodBytes);
  std::optional<Peer> next(std::in_place, port);
  ASSERT_TRUE(next->AwaitBytes());
  flood.reset();
  Step();
  // What a single frame handed on, which is everything the server had kept.
  const size_t held = frameBytes;
  EXPECT_GT(held, 0U);
  EXPECT_LE(held, ConsoleServer::kQueueBytes);
  EXPECT_LE(frameMessages, ConsoleServer::kQueueMessages);
  Testing::StepSeconds(1.5);
  EXPECT_EQ(frameBytes, held) << "the server held back more than its queue";
  ASSERT_EQ(log.Count("The console dropped"), 1);
  // Bytes handed on and bytes reported as dropped must add up to the flood, so none vanishes
  // unreported.
  EXPECT_THAT(log.entries.back().message, HasSubstr(fmt::format(" {} bytes,", kFloodBytes - held)));

  // Frames go on at their pace while a client floods them.
  next.reset();
  flood.emplace(port, kFloodBytes);
  const auto started = std::chrono::steady_clock::now();
  // Goes on for at least 60 frames and until the flood is sent, so that a quick flood cannot end
  // the check early.
  for (int frames = 0; frames < 60 || !flood->done; ++frames) {
    // Cleared before each frame, because the limits hold for one frame and not for the sum.
    frameBytes = frameMessages = 0;
    Step();
    ASSERT_LE(frameBytes, ConsoleServer::kQueueBytes);
    ASSERT_LE(frameMessages, ConsoleServer::kQueueMessages);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(Console, RefusesToSendMoreToAClientThatDoesNotReadAndLosesNothing) {
  const int port = FreePort();
  const auto console = Testing::Make<TcpServer>();
  console->StartServer("127.0.0.1", port, {});
  const Peer peer(port);
  // The greeting shows that the client has been taken on; before that, a send would find nobody.
  ASSERT_TRUE(peer.AwaitBytes());
  Testing::Lua().Global().Set("console", console);
  // A chunk has 16 * 4096 = 65536 bytes. Sends repeat until one is refused, and only those taken
  // are counted; the refusal must name the client that does not read. The limit of 10000 ends the
  // loop if no refusal comes.
  Testing::RunLua(R"(
    chunk = ("0123456789abcdef"):rep(4096)
    sent = 0
    repeat
      local ok, failure = pcall(console.SocketToClient, console, chunk)
      sent = sent + (ok and 1 or 0)
      assert(ok or failure:find("the client is not reading"), failure)
      assert(sent < 10000, "every send was taken")
    until not ok)");
  const auto sent = Testing::Lua().DoString("return sent").As<int64_t>();
  const auto started = std::chrono::steady_clock::now();
  EXPECT_THROW(console->SocketToClient(std::string(64 << 10, 'x')), Engine::Error);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << "the send waited for the client";

  // What was taken arrives whole, in order.
  const size_t expected = std::string_view(kGreeting).size() + static_cast<size_t>(sent) * 16 * 4096;
  std::string received;
  while (received.size() < expected && peer.AwaitBytes()) received += peer.Receive();
  EXPECT_EQ(received.size(), expected);
  EXPECT_TRUE(received.starts_with(kGreeting));
  EXPECT_TRUE(received.ends_with("cdef"));
  // A refusal is not final: once the client has read, the same connection takes more.
  console->SocketToClient("more");
  EXPECT_EQ(peer.Receive(), "more");
}

TEST(NetPackages, AreFilteredByTypeAndNameNewestFirst) {
  const auto view = Testing::Make<Framework::NetDebugger>();
  // The name matches as a part and by case: "Login" finds "ReLogin" but not "login". Index 0 is
  // "c", the package added last. An empty name filters by type alone.
  Testing::RunLua(R"(
    local cache = Host.NetPackageCache
    cache.AddPackage("{}", 1, "Login", "a") cache.AddPackage("{}", 2, "login", "b") cache.AddPackage("{}", 34, "ReLogin", "c")
    local shown = cache.UpdateShowList(Host.MSG_TYPE.ALL, "Login")
    assert(shown.Count == 2 and shown[0].uid == "c" and shown[0].msgType == Host.MSG_TYPE.BF_MSG)
    assert(cache.UpdateShowList(Host.MSG_TYPE.CTRL_MSG, "").Count == 1))");
  // The view takes up packages about once a second: none after 0.9 seconds, all three after 1.1.
  Testing::StepSeconds(0.9);
  EXPECT_EQ(view->packages.size(), 0U);
  Testing::StepSeconds(0.2);
  EXPECT_EQ(view->packages.size(), 3U);
}

TEST(DeveloperGesture, CountsCirclesUntilTheStrokeTurnsBack) {
  Testing::UseContent(
      {{"Assets/Script/Lua/Main.lua", "GameInit, GameStart, GameDispose = os.time, os.time, os.time"},
       {"Assets/Script/Lua/UI/Utils/FuncUtils.lua", "return { ShowGMMainPanel = function() print 'opened' end }"}});
  Testing::Make<Framework::Globals>();
  Testing::Make<Framework::GMGestures>()->numOfCircleToShow = 2;
  const Testing::LogCapture log;
  const auto draw = [](int from, int to) {
    // One step is 15 degrees and 24 make a circle. The end step is left out, so the next stroke
    // can begin with it.
    for (int step = from; step != to; step += from < to ? 1 : -1) {
      const float angle = static_cast<float>(step) * Engine::Mathf::kPi / 12;
      Testing::Drag(Engine::Vector2{600, 400} + Engine::Vector2{std::cos(angle), std::sin(angle)} * 200);
    }
  };
  // The point at angle 0 of the circle of radius 200 around (600, 400), where the first stroke
  // starts.
  Testing::Press({800, 400});
  draw(0, 30);
  // Thirty steps each way add up to about two and a half circles, but turning back starts the
  // count anew, so neither stroke reaches two.
  draw(30, 0);
  EXPECT_FALSE(log.Has("opened"));
  // Carries on in the same direction as the stroke before: from step 30 down to -23 is 53 steps,
  // or 2.2 circles, enough to open the panel once.
  draw(0, -24);
  EXPECT_EQ(log.Count("opened"), 1);
}

}  // namespace
