/*
 * `Run` carries a request from start to finish, inside the constructor for a local path and on the
 * request's own thread for any other address. A `Receiver` gathers the body in `m_body`, from
 * where it may move on to a file. Failures end as text in `m_error`, and `m_done` is set last
 * either way, so whoever sees it set may read the other two.
 */
#include "engine/net/web_request.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/net/transfer.h"

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr size_t kMaxBodySize = 512UL * 1024 * 1024;

bool IsLocal(const std::string& url) { return url.starts_with(kFileScheme) || url.find("://") == std::string::npos; }

std::string ReadLocal(const std::string& url) {
  const std::string path = url.substr(url.starts_with(kFileScheme) ? kFileScheme.size() : 0);
  std::optional<std::string> content = Files::Read(path);
  if (!content) throw Error("cannot read {}", path);
  return std::move(*content);
}

}  // namespace

class WebRequest::Receiver final : public TransferSink {
 public:
  explicit Receiver(WebRequest& request) : m_request(request) {}

  // 0 stands for an unknown length, and keeps `OnData` from dividing by it.
  void OnResponse(const TransferResponse& response) override { m_length = response.length.value_or(0); }

  void OnData(std::string_view data) override {
    std::string& body = m_request.m_body;
    if (body.size() + data.size() > kMaxBodySize) throw Error("The response is too large");
    body += data;
    if (m_length > 0) m_request.m_progress = static_cast<float>(body.size()) / static_cast<float>(m_length);
  }

 private:
  WebRequest& m_request;
  uint64_t m_length = 0;
};

WebRequest::WebRequest(const std::string& url, Options options) : m_options(std::move(options)) {
  if (IsLocal(url)) {
    Run(url, {});
  } else {
    // The thread is declared last in the class, so it is destroyed first: it is stopped and joined
    // while the members that `Run` writes still exist. It holds its own copy of `url`.
    m_thread = std::jthread([this, url](const std::stop_token& stop) { Run(url, stop); });
  }
}

void WebRequest::Run(const std::string& url, const std::stop_token& stop) {
  try {
    if (IsLocal(url)) {
      m_body = ReadLocal(url);
    } else {
      Receiver receiver(*this);
      Transfer({.url = url, .timeout = m_options.timeout}, receiver, stop);
    }
    if (!m_options.save_path.empty()) Files::Write(m_options.save_path, std::exchange(m_body, {}));
  } catch (const std::exception& failure) {
    m_error = failure.what();
  }
  m_done = true;
}

}  // namespace Engine
