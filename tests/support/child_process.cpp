/*
 * Starts a program with one end of a socket pair as its input and output, and keeps the other end
 * to exchange lines with it. The exit status is collected once and remembered, which also tells
 * the other methods whether the process id may still be signalled.
 */
#include "support/child_process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/base/error.h"

namespace Testing {

ChildProcess::ChildProcess(std::vector<std::string> command, Ending ending) : m_ending(ending) {
  // The extra last element stays null, which is how `execvp` finds the end.
  std::vector<char*> arguments(command.size() + 1);
  for (size_t index = 0; index < command.size(); ++index) arguments[index] = command[index].data();

  std::array<int, 2> ends{};
  // Close-on-exec keeps the program from inheriting the test's end, which would hide the end of
  // its input from it. The copies made by `dup2` do not carry the flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw Engine::Error("no socket pair");
  constexpr timeval kLongestSilence{.tv_sec = 180, .tv_usec = 0};
  setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &kLongestSilence, sizeof kLongestSilence);
  m_id = fork();
  if (m_id < 0) throw Engine::Error("cannot start {}", command[0]);
  if (m_id == 0) {
    if (ending == Ending::Signal) prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    execvp(arguments[0], arguments.data());
    // `_exit` skips the exit handlers and buffers copied from the test.
    _exit(1);
  }
  m_channel = ends[0];
  // While this copy is open, `ReadLine` could not see the program end.
  close(ends[1]);
}

ChildProcess::~ChildProcess() {
  // Closing comes first: a program that ends with its input would otherwise keep `Wait` waiting.
  close(m_channel);
  if (!m_status && m_ending == Ending::Signal) kill(m_id, SIGTERM);
  Wait();
}

std::optional<std::string> ChildProcess::ReadLine() const {
  std::string line;
  // Reading single bytes leaves what follows the line in the channel. A last line without a
  // newline is dropped.
  for (char c = 0; read(m_channel, &c, 1) == 1; line += c) {
    if (c == '\n') return line;
  }
  return std::nullopt;
}

void ChildProcess::WriteLine(std::string_view line) const {
  const std::string bytes = std::string(line) + '\n';
  // Without the flag, writing to a program that has ended would kill the test with SIGPIPE.
  send(m_channel, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

int ChildProcess::Wait() {
  if (!m_status) {
    int status = 0;
    m_status = waitpid(m_id, &status, 0) == m_id && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return *m_status;
}

void ChildProcess::Kill() const {
  if (!m_status) kill(m_id, SIGKILL);
}

}  // namespace Testing
