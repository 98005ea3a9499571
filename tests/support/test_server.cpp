#include "support/test_server.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace Testing {

Server::Server(const std::string& kind) : m_folder(ScratchFolder() + "/" + kind) {
  Engine::Files::CreateFolder(m_folder);
  std::array<std::string, 4> words{"/usr/bin/python3", SourceFolder() + "/tests/support/servers.py", kind, m_folder};
  const std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};

  // The server ends when this channel closes, so it cannot outlive a test that crashes.
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw Engine::Error("no socket pair");
  m_channel = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn(&m_process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  for (char c = 0; read(m_channel, &c, 1) == 1 && c != '\n';) m_url += c;
  if (m_url.empty()) throw Engine::Error("the {} server did not start", kind);
}

Server::~Server() {
  close(m_channel);
  waitpid(m_process, nullptr, 0);
}

void Server::Put(const std::string& name, std::string_view content) const {
  Engine::Files::Write(m_folder + "/" + name, content);
}

std::vector<std::string> Server::Requests() const {
  const std::string log = Engine::Files::Read(m_folder + "/requests.log").value_or("");
  const std::vector<std::string_view> lines = Engine::Split(log, '\n');
  return {lines.begin(), lines.end() - 1};
}

bool Await(Engine::FunctionRef<bool()> done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

std::string Noise(size_t size) {
  std::string bytes(size, '\0');
  std::ranges::generate(bytes,
                        [random = std::minstd_rand(size)]() mutable { return static_cast<char>(random() >> 8); });
  return bytes;
}

}  // namespace Testing
