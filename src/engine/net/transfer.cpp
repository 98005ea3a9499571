#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <array>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>
#include <string_view>

#include "engine/base/error.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kSocketBufferSize = 512L * 1024;
constexpr long kMaxRedirects = 5;
constexpr long kHttpPartial = 206;
constexpr long kHttpFirstRedirect = 300;
constexpr int kPollMilliseconds = 100;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct ContentRange {
  uint64_t first = 0;
  uint64_t last = 0;
  std::optional<uint64_t> total;  // none for "*"
};

/// "bytes 399-99999/100000"; none when it is anything else.
std::optional<ContentRange> ParseContentRange(std::string_view text) {
  const auto number = [&text](uint64_t& value) {
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end == text.data()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
  };
  const auto skip = [&text](std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
  };
  ContentRange range;
  if (!skip("bytes ") || !number(range.first) || !skip("-") || !number(range.last) || !skip("/")) return std::nullopt;
  if (uint64_t total = 0; !skip("*")) {
    if (!number(total)) return std::nullopt;
    range.total = total;
  }
  if (!text.empty() || range.last < range.first || (range.total && range.last >= *range.total)) return std::nullopt;
  return range;
}

/// Driven through a multi handle because only that can be woken from another thread.
class Connection {
 public:
  Connection(const TransferOptions& options, TransferSink& sink) : m_options(options), m_sink(sink) {
    if (!m_easy || !m_multi) throw Error("Cannot start a transfer");
    Configure();
    curl_multi_add_handle(m_multi.get(), m_easy.get());
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

  void Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_multi.get()); });
    const Clock::time_point start = Clock::now();
    while (Advance()) {
      if (stop.stop_requested()) throw Error("Request aborted");
      if (m_options.timeout > 0 && SecondsSince(start) >= m_options.timeout) throw Error("Request timeout");
      if (SecondsSince(m_lastData) >= m_options.stall_timeout) throw Error("The server stopped sending");
      CheckSpeed();
      curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    ThrowIfFailed();
    Announce();
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_easy.get(), option, value);
  }

  template <class T>
  T Get(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(m_easy.get(), info, &value);
    return value;
  }

  void Configure() {
    Set(CURLOPT_URL, m_options.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    // A redirect must not take away the protection that the address asked for.
    const bool secure = curl_strnequal(m_options.url.c_str(), "https:", 6) != 0;
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_options.trusted_certificates.empty()) Set(CURLOPT_CAINFO, m_options.trusted_certificates.c_str());
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name look-up
    Set(CURLOPT_BUFFERSIZE, kSocketBufferSize);
    Set(CURLOPT_ERRORBUFFER, m_errorText.data());
    Set(CURLOPT_WRITEFUNCTION, &Connection::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (m_options.http10) Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    if (m_options.first_byte > 0) Set(CURLOPT_RANGE, (std::to_string(m_options.first_byte) + "-").c_str());
    if (IsFtp() && !m_options.ftp_user.empty()) {
      Set(CURLOPT_USERNAME, m_options.ftp_user.c_str());
      Set(CURLOPT_PASSWORD, m_options.ftp_password.c_str());
    }
  }

  bool IsFtp() const { return curl_strnequal(m_options.url.c_str(), "ftp", 3) != 0; }

  /// Measured over whole windows, so that one slow moment, a connection or a handshake does not count alone.
  void CheckSpeed() {
    if (m_options.low_speed_limit == 0 || m_options.low_speed_window <= 0) return;
    const double window = SecondsSince(m_windowStart);
    if (window < m_options.low_speed_window) return;
    if (static_cast<double>(m_windowBytes) < static_cast<double>(m_options.low_speed_limit) * window) {
      throw Error("The server sends too slowly: {} bytes in {:.1f} s", m_windowBytes, window);
    }
    m_windowStart = Clock::now();
    m_windowBytes = 0;
  }

  bool Advance() {
    int running = 0;
    const CURLMcode code = curl_multi_perform(m_multi.get(), &running);
    if (code != CURLM_OK) throw Error("{}", curl_multi_strerror(code));
    return running > 0;
  }

  void ThrowIfFailed() {
    if (m_sinkFailure) std::rethrow_exception(m_sinkFailure);
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(m_multi.get(), &queued);
    const CURLcode code = message != nullptr ? message->data.result : CURLE_RECV_ERROR;
    if (code != CURLE_OK) throw Error("{}", m_errorText[0] != '\0' ? m_errorText.data() : curl_easy_strerror(code));
  }

  void Announce() {
    if (m_announced) return;
    m_announced = true;
    TransferResponse response{.first_byte = m_options.first_byte, .length = {}, .total = {}};
    if (const auto length = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) response.length = length;
    if (!IsFtp()) {
      const auto status = Get<long>(CURLINFO_RESPONSE_CODE);
      if (status >= kHttpFirstRedirect) throw Error("The requested URL returned error: {}", status);
      if (status == kHttpPartial) {
        CheckRange(response);
      } else {
        response.first_byte = 0;
      }
    }
    m_sink.OnResponse(response);
  }

  /// A partial answer is only of use for exactly the bytes that were asked for.
  void CheckRange(TransferResponse& response) const {
    curl_header* header = nullptr;
    const bool found = curl_easy_header(m_easy.get(), "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
    const std::optional<ContentRange> range = found ? ParseContentRange(header->value) : std::nullopt;
    if (!range) throw Error("The server answered a range request without a valid Content-Range");
    if (range->first != m_options.first_byte) {
      throw Error("The server answered for bytes from {} on, not from {}", range->first, m_options.first_byte);
    }
    if (response.length && *response.length != range->last - range->first + 1) {
      throw Error("The server's Content-Range does not match its Content-Length");
    }
    response.total = range->total;
  }

  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& self = *static_cast<Connection*>(user);
    try {
      self.Announce();
      self.m_sink.OnData({data, size * count});
      self.m_lastData = Clock::now();
      self.m_windowBytes += size * count;
      return size * count;
    } catch (...) {
      self.m_sinkFailure = std::current_exception();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  const TransferOptions& m_options;
  TransferSink& m_sink;
  std::array<char, CURL_ERROR_SIZE> m_errorText{};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
  Clock::time_point m_lastData = Clock::now();
  Clock::time_point m_windowStart = Clock::now();
  uint64_t m_windowBytes = 0;
  std::exception_ptr m_sinkFailure;
  bool m_announced = false;
};

}  // namespace

void Transfer(const TransferOptions& options, TransferSink& sink, const std::stop_token& stop) {
  static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (kStarted != CURLE_OK) throw Error("{}", curl_easy_strerror(kStarted));
  Connection(options, sink).Run(stop);
}

}  // namespace Engine
