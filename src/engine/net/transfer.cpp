#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <exception>
#include <memory>

#include "engine/base/error.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kSocketBufferSize = 256L * 1024;
constexpr long kMaxRedirects = 10;
constexpr long kHttpOk = 200;
constexpr long kHttpFirstRedirect = 300;
constexpr int kPollMilliseconds = 100;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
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
    TransferResponse response{.first_byte = m_options.first_byte, .length = {}};
    if (!IsFtp()) {
      const auto status = Get<long>(CURLINFO_RESPONSE_CODE);
      if (status >= kHttpFirstRedirect) throw Error("The requested URL returned error: {}", status);
      if (status == kHttpOk) response.first_byte = 0;
    }
    if (const auto length = Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) response.length = length;
    m_sink.OnResponse(response);
  }

  static size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& self = *static_cast<Connection*>(user);
    try {
      self.Announce();
      self.m_sink.OnData({data, size * count});
      self.m_lastData = Clock::now();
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
