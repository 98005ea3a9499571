// Real servers on loopback, and waiting for work that runs on real threads.
#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_support.h"

namespace Testing {

/// One of the kinds of `servers.py`, serving a new folder for as long as it lives.
class Server {
 public:
  explicit Server(const std::string& kind);

  /// Ends in "/".
  const std::string& Url() const { return m_url; }
  const std::string& Folder() const { return m_folder; }
  void Put(const std::string& name, std::string_view content) const;
  /// The hostile server's requests so far, each as "PROTOCOL PATH FIRST_BYTE".
  std::vector<std::string> Requests() const;
  /// What the server has answered so far.
  struct Served {
    int requests = 0;
    int connections = 0;
    int full_handshakes = 0;             // of TLS, where the server tells; a resumed session is none
    std::vector<std::string> protocols;  // of each request: "HTTP/1.0"
  };
  Served Connections() const;
  /// From now on the hostile server's path "told/NAME" misbehaves as `fault` says for the names that match the
  /// pattern ("main_*.version"), unless an earlier call matches them too. No call at all is "ok" for all.
  void Tell(const std::string& pattern, const std::string& fault) const;
  /// Forgets every `Tell`.
  void Heal() const;

 private:
  std::string m_folder;
  ChildProcess m_process;
  std::string m_url;
};

/// Steps frames, giving other threads time in between, until `done` holds; false after half a minute.
bool Await(Engine::FunctionRef<bool()> done);

/// Bytes that do not compress, the same for the same size.
std::string Noise(size_t size);

}  // namespace Testing
