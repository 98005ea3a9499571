// Another program, which a test starts and talks to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Its standard input and output are a channel to the test; its standard error is the test's own.
class ChildProcess {
 public:
  /// What ends a program that is still running when this object ends, or the test crashes.
  enum class Ending { ClosedInput, Signal };

  explicit ChildProcess(std::vector<std::string> command, Ending ending = Ending::Signal);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;

  /// Waits for the next line; none once the program has ended, or has been silent for minutes.
  std::optional<std::string> ReadLine() const;
  void WriteLine(std::string_view line) const;

  /// Waits for its end, and answers its exit status: -1 when a signal ended it.
  int Wait();
  /// Ends it at once, as a phone ends an app that it needs the memory of; `Wait` then answers -1.
  void Kill() const;

 private:
  Ending m_ending;
  int m_id = 0;
  int m_channel = -1;
  std::optional<int> m_status;
};

}  // namespace Testing
