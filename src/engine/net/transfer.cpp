#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kSocketBufferSize = 512L * 1024;
constexpr long kMaxRedirects = 5;
constexpr long kHttpPartial = 206;
constexpr long kHttpFirstRedirect = 300;
constexpr long kHttpFirstError = 400;
constexpr const char* kProtocols = "http,https,ftp";
constexpr int kPollMilliseconds = 100;
constexpr long kCertificateStoreSeconds = 24L * 60 * 60;  // read again after that, as the store may have changed

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Whether the address begins with one of the schemes of the list ("http,https") and "://".
bool HasScheme(std::string_view address, std::string_view schemes) {
  const size_t end = address.find("://");
  if (end == std::string_view::npos) return false;
  const std::string scheme = ToLowerAscii(address.substr(0, end));
  return std::ranges::count(Split(schemes, ','), std::string_view(scheme)) > 0;
}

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

/// What one transfer at a time runs on. The multi handle keeps the connections that its transfers leave open and the
/// certificate store that it read, so the next transfer on it needs neither a new connection nor a new reading.
struct Handles {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

/// The idle handles of the process, and what every transfer shares under locks: TLS sessions, so that a second
/// connection to a server resumes the first one's session, and names looked up. Connections are not shared that way,
/// since libcurl does not support sharing them between threads that run at once; each stays with its handles, and the
/// handles last used are the first taken again.
class Pool {
 public:
  /// Never destroyed: a transfer may still be ending on another thread while the process exits.
  static Pool& Get() {
    static Pool& pool = *new Pool;
    return pool;
  }

  std::unique_ptr<Handles> Take() {
    {
      const std::scoped_lock lock(m_mutex);
      if (!m_idle.empty()) {
        std::unique_ptr<Handles> handles = std::move(m_idle.back());
        m_idle.pop_back();
        return handles;
      }
    }
    auto handles = std::make_unique<Handles>();
    if (!handles->easy || !handles->multi) throw Error("Cannot start a transfer");
    return handles;
  }

  void Give(std::unique_ptr<Handles> handles) {
    const std::scoped_lock lock(m_mutex);
    if (m_idle.size() < kMostIdle) m_idle.push_back(std::move(handles));
  }

  CURLSH* Share() const { return m_share; }

 private:
  static constexpr size_t kMostIdle = 16;  // more than the downloads that run at once

  Pool() : m_share(curl_share_init()) {
    curl_share_setopt(m_share, CURLSHOPT_LOCKFUNC, &Pool::Lock);
    curl_share_setopt(m_share, CURLSHOPT_UNLOCKFUNC, &Pool::Unlock);
    curl_share_setopt(m_share, CURLSHOPT_USERDATA, this);
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  }

  static void Lock(CURL* /*easy*/, curl_lock_data data, curl_lock_access /*access*/, void* user) {
    static_cast<Pool*>(user)->m_locks.at(data).lock();
  }
  static void Unlock(CURL* /*easy*/, curl_lock_data data, void* user) {
    static_cast<Pool*>(user)->m_locks.at(data).unlock();
  }

  std::array<std::mutex, CURL_LOCK_DATA_LAST> m_locks;
  std::mutex m_mutex;
  std::vector<std::unique_ptr<Handles>> m_idle;
  CURLSH* m_share;
};

/// Driven through a multi handle because only that can be woken from another thread.
class Connection {
 public:
  Connection(const TransferOptions& options, TransferSink& sink)
      : m_options(options), m_sink(sink), m_handles(Pool::Get().Take()) {
    curl_easy_reset(m_easy);
    Configure();
    curl_multi_add_handle(m_multi, m_easy);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  /// The connection goes back with the handles when the server keeps it, and closes when the transfer did not end.
  ~Connection() {
    curl_multi_remove_handle(m_multi, m_easy);
    // Nothing of this transfer may be reached from the handles once another transfer can take them.
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, nullptr);
    Pool::Get().Give(std::move(m_handles));
  }

  void Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_multi); });
    const Clock::time_point start = Clock::now();
    while (Advance()) {
      if (stop.stop_requested()) throw Error("Request aborted");
      if (m_options.timeout > 0 && SecondsSince(start) >= m_options.timeout) throw Error("Request timeout");
      if (SecondsSince(m_lastData) >= m_options.stall_timeout) throw Error("The server stopped sending");
      CheckSpeed();
      curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    ThrowIfFailed();
    Announce();
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_easy, option, value);
  }

  template <class T>
  T Get(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(m_easy, info, &value);
    return value;
  }

  void Configure() {
    Set(CURLOPT_URL, m_options.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectProtocols());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_options.trusted_certificates.empty()) Set(CURLOPT_CAINFO, m_options.trusted_certificates.c_str());
    // Where the system's store is one file, which holds every certificate of its folder, the folder is left out:
    // with it libcurl would read the store again for every transfer, and trust it beside a file of the caller's own.
    if (!m_options.trusted_certificates.empty() || Get<const char*>(CURLINFO_CAINFO) != nullptr) {
      Set(CURLOPT_CAPATH, nullptr);
    }
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name look-up
    Set(CURLOPT_BUFFERSIZE, kSocketBufferSize);
    Set(CURLOPT_ERRORBUFFER, m_errorText.data());
    Set(CURLOPT_WRITEFUNCTION, &Connection::Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_SHARE, Pool::Get().Share());
    Set(CURLOPT_CA_CACHE_TIMEOUT, kCertificateStoreSeconds);
    if (m_options.http10) {
      Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
      // An HTTP/1.0 connection ends with its answer unless the request asks to keep it.
      m_headers.reset(curl_slist_append(nullptr, "Connection: keep-alive"));
      Set(CURLOPT_HTTPHEADER, m_headers.get());
    }
    if (m_options.first_byte > 0) Set(CURLOPT_RANGE, (std::to_string(m_options.first_byte) + "-").c_str());
    if (IsFtp() && !m_options.ftp_user.empty()) {
      Set(CURLOPT_USERNAME, m_options.ftp_user.c_str());
      Set(CURLOPT_PASSWORD, m_options.ftp_password.c_str());
    }
  }

  /// A redirect must not take away the protection that the address asked for.
  const char* RedirectProtocols() const {
    return curl_strnequal(m_options.url.c_str(), "https:", 6) != 0 ? "https" : "http,https";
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
    const CURLMcode code = curl_multi_perform(m_multi, &running);
    if (code != CURLM_OK) throw Error("{}", curl_multi_strerror(code));
    return running > 0;
  }

  void ThrowIfFailed() {
    if (m_sinkFailure) std::rethrow_exception(m_sinkFailure);
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(m_multi, &queued);
    const CURLcode code = message != nullptr ? message->data.result : CURLE_RECV_ERROR;
    if (code == CURLE_OK) return;
    if (std::optional<std::string> text = Explain(code)) throw Error("{}", *text);
    throw Error("{}", m_errorText[0] != '\0' ? m_errorText.data() : curl_easy_strerror(code));
  }

  /// What happened, where libcurl's own words would mislead; none where they say it.
  std::optional<std::string> Explain(CURLcode code) const {
    if (code == CURLE_OUT_OF_MEMORY && !m_announced) {
      // libcurl refuses a header line longer than it takes as if memory had run out.
      return fmt::format("The server's headers are too large: a line of more than {} bytes", CURL_MAX_HTTP_HEADER);
    }
    if (code != CURLE_UNSUPPORTED_PROTOCOL) return std::nullopt;
    const std::string_view reached = Get<const char*>(CURLINFO_EFFECTIVE_URL);
    if (reached != m_options.url) {
      const bool secure = std::string_view(RedirectProtocols()) == "https";
      return fmt::format("The server redirected to {}, and only {} addresses are followed from {}", reached,
                         secure ? "HTTPS" : "HTTP and HTTPS", m_options.url);
    }
    if (!HasScheme(reached, kProtocols))
      return fmt::format("Only HTTP, HTTPS and FTP addresses can be fetched: {}", reached);
    // An answer without a status line would be the oldest HTTP, which libcurl declines as a protocol of its own.
    return "The server's answer is not HTTP";
  }

  void Announce() {
    if (m_announced) return;
    m_announced = true;
    TransferResponse response{.first_byte = m_options.first_byte, .length = {}, .total = {}};
    if (const auto length = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) response.length = length;
    if (!IsFtp()) {
      const auto status = Get<long>(CURLINFO_RESPONSE_CODE);
      if (status >= kHttpFirstError) throw Error("The requested URL returned error: {}", status);
      if (status >= kHttpFirstRedirect) throw Error("The server redirected ({}) without saying where to", status);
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
    const bool found = curl_easy_header(m_easy, "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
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
  std::unique_ptr<Handles> m_handles;
  CURL* const m_easy = m_handles->easy.get();
  CURLM* const m_multi = m_handles->multi.get();
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, curl_slist_free_all};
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
