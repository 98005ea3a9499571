/*
 * Runs a Python server as a child process and shares a folder with it: the test puts files and
 * orders for faults there, and reads back the logs of requests and connections. The first line the
 * server prints is its address, so the constructor returns only when it is known.
 */
#include "support/test_server.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Testing {

Server::Server(const std::string& kind)
    : m_folder(ScratchFolder() + "/" + kind),
      m_process({"/usr/bin/python3", SourceFolder() + "/tests/support/servers.py", kind, m_folder},
                ChildProcess::Ending::ClosedInput),
      m_url(m_process.ReadLine().value_or("")) {
  if (m_url.empty()) throw Engine::Error("the {} server did not start", kind);
}

void Server::Put(const std::string& name, std::string_view content) const {
  Engine::Files::Write(m_folder + "/" + name, content);
}

std::vector<std::string> Server::Requests() const {
  const std::string log = Engine::Files::Read(m_folder + "/requests.log").value_or("");
  const std::vector<std::string_view> lines = Engine::Split(log, '\n');
  // The piece after the last newline is dropped: "a\nb\n" splits into "a", "b" and an empty one.
  return {lines.begin(), lines.end() - 1};
}

Server::Served Server::Connections() const {
  Served served;
  const std::string log = Engine::Files::Read(m_folder + "/connections.log").value_or("");
  for (const std::string_view line : Engine::Split(log, '\n')) {
    const std::vector<std::string_view> fields = Engine::Split(line, ' ');
    // Skips the empty piece at the end of the log.
    if (fields.size() < 4) continue;
    ++served.requests;
    served.protocols.emplace_back(fields[3]);
    // Only a connection's first request counts it: "a 1 . p" adds a request, a connection and a
    // full handshake, "a 2 . p" just a request.
    if (fields[1] != "1") continue;
    ++served.connections;
    served.full_handshakes += fields[2] == "." ? 1 : 0;
  }
  return served;
}

// Orders add up, one per line, until `Heal` removes them all.
void Server::Tell(const std::string& pattern, const std::string& fault) const {
  Put("told", Engine::Files::Read(m_folder + "/told").value_or("") + pattern + " " + fault + "\n");
}

void Server::Heal() const { Engine::Files::Remove(m_folder + "/told"); }

// Runs frames for up to 30 seconds of real time. The condition is tested before the first frame
// and again after the last.
bool Await(Engine::FunctionRef<bool()> done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

// The size is the seed, so equal sizes give equal bytes.
std::string Noise(size_t size) {
  std::string bytes(size, '\0');
  std::ranges::generate(bytes,
                        [random = std::minstd_rand(size)]() mutable { return static_cast<char>(random() >> 8); });
  return bytes;
}

}  // namespace Testing
