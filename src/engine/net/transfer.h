// One blocking HTTP, HTTPS or FTP retrieval. Meant for worker threads: it touches no engine state.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace Engine {

struct TransferOptions {
  std::string url;
  uint64_t first_byte = 0;  // asks for the rest of the file from here
  std::string ftp_user{};   // anonymous when empty
  std::string ftp_password{};
  bool http10 = false;
  double timeout = 0;         // seconds for the whole transfer; 0 is no limit
  double stall_timeout = 20;  // seconds without a byte from the server
  /// Fewer bytes than this per second, on average over a whole window, fail the transfer: a server that drips is as
  /// good as one that is silent. A limit of 0 is none.
  uint64_t low_speed_limit = 1024;
  double low_speed_window = 30;  // seconds
  /// A PEM file that replaces the system's trusted certificates; empty keeps the system's.
  std::string trusted_certificates{};
};

struct TransferResponse {
  uint64_t first_byte = 0;         // where the body really starts: 0 when the server ignored the range
  std::optional<uint64_t> length;  // of the body, when announced
  std::optional<uint64_t> total;   // of the whole file, when a partial answer tells it
};

/// Receives a transfer. Whatever it throws ends the transfer and reaches the caller of `Transfer`.
class TransferSink {
 public:
  virtual ~TransferSink() = default;

  /// Called once, before any data, and also for an empty body.
  virtual void OnResponse(const TransferResponse& response) = 0;
  virtual void OnData(std::string_view data) = 0;
};

/// Returns once the whole body has arrived. Throws on any failure, an error status, an untrusted certificate and a
/// partial answer for another range than the one asked included, and promptly after `stop` is requested. Redirects are
/// followed a few times, to any host; from an HTTPS address only to HTTPS addresses, each certificate checked.
void Transfer(const TransferOptions& options, TransferSink& sink, const std::stop_token& stop);

}  // namespace Engine
