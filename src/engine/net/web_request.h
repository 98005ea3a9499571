// A GET that the main thread polls, into memory or into a file.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace Engine {

/// Starts when constructed, and is aborted when destroyed. A "file://" address or a bare path is read at once, so the
/// request is done as soon as it exists.
class WebRequest {
 public:
  struct Options {
    std::string save_path{};  // the body replaces this file, atomically, in place of becoming `Body()`
    double timeout = 0;       // seconds; 0 is no limit
  };

  WebRequest(const std::string& url, Options options);

  bool IsDone() const { return m_done; }
  float Progress() const { return m_done ? 1 : m_progress.load(); }

  /// Empty until the request is done, and after a success.
  std::string GetError() const { return m_done ? m_error : std::string(); }
  /// Only once the request is done.
  const std::string& Body() const { return m_body; }

 private:
  class Receiver;

  void Run(const std::string& url, const std::stop_token& stop);

  const Options m_options;
  std::string m_body;
  std::string m_error;
  std::atomic<float> m_progress = 0;
  std::atomic<bool> m_done = false;
  std::jthread m_thread;
};

}  // namespace Engine
