// Single transfers: where a redirect may lead, and what a partial answer must say.
#include "engine/net/transfer.h"

#include "engine/base/files.h"
#include "support/test_server.h"

namespace {

using namespace Testing;

// Keeps what one transfer delivers. The body grows with each piece handed to OnData, so an
// instance serves a single transfer; a second one would add its bytes to the first's.
class Collect final : public Engine::TransferSink {
 public:
  void OnResponse(const Engine::TransferResponse& response) override { first_byte = response.first_byte; }
  void OnData(std::string_view data) override { body += data; }

  uint64_t first_byte = 0;
  std::string body;
};

/// The body, or the error's text.
std::string Fetch(const Engine::TransferOptions& options) {
  Collect sink;
  try {
    Engine::Transfer(options, sink, {});
    return sink.body;
  } catch (const std::exception& failure) {
    // The prefix tells a failure from a body. Bytes that came in before the failure are dropped,
    // so a test sees either a whole body or an error, not a mixture.
    return std::string("error: ") + failure.what();
  }
}

TEST(Transfer, StaysOnHttpsAndChecksEveryCertificate) {
  const Server server("hostile-https");
  server.Put("f", "content");
  const std::string trusted = server.Folder() + "/cert.pem";
  // The address of the plain port is read from a file in the server's folder and serves below as
  // the front part of a URL, as Url() does for the other cases.
  const std::string plain = *Engine::Files::Read(server.Folder() + "/plain");
  struct Case {
    std::string url;
    std::string certificates;
    std::string outcome;  // the body, or the start of an error
  };
  const Case cases[] = {
      {server.Url() + "ok/f", trusted, "content"},
      {server.Url() + "redirect-port/ok/f", trusted, "content"},
      {server.Url() + "redirect-http/ok/f", trusted, "error: The server redirected to http://"},
      {server.Url() + "redirect-loop/ok/f", trusted, "error: Maximum (5) redirects followed"},
      {server.Url() + "ok/f", "", "error: SSL certificate problem"},
      // The server's plain port redirects to one of its HTTPS ports, whose certificate is checked all the same.
      {plain + "redirect-port/ok/f", "", "error: SSL certificate problem"},
  };
  for (const auto& [url, certificates, outcome] : cases) {
    // Only the start is compared, since the rest of an error may vary. The message after it
    // fetches a second time, but gtest evaluates it only when the check fails.
    EXPECT_TRUE(Fetch({.url = url, .trusted_certificates = certificates}).starts_with(outcome))
        << url << ": " << Fetch({.url = url, .trusted_certificates = certificates});
  }
}

TEST(Transfer, TakesAPartialAnswerOnlyForTheRangeAsked) {
  const Server server("hostile");
  server.Put("f", "0123456789");
  // Bytes count from zero, so asking from 4 on leaves out "0123" and yields the last six digits.
  EXPECT_EQ(Fetch({.url = server.Url() + "ok/f", .first_byte = 4}), "456789");
  // An answer that starts at 2 is refused as a whole, because joined to four bytes already held it
  // would repeat "23".
  EXPECT_EQ(Fetch({.url = server.Url() + "wrong-range/f", .first_byte = 4}),
            "error: The server answered for bytes from 2 on, not from 4");
}

TEST(Transfer, FailsWhenTheServerDrips) {
  const Server server("hostile");
  const std::string outcome = Fetch({.url = server.Url() + "drip/f", .low_speed_limit = 100, .low_speed_window = 0.3});
  // The outcome is kept in a variable so that a failure prints the transfer that was judged, not
  // another slow one.
  EXPECT_TRUE(outcome.starts_with("error: The server sends too slowly")) << outcome;
}

}  // namespace

/// Each failure in its own words, never in those of another: libcurl, for one, reports a header line that is too
/// long as running out of memory.
TEST(Transfer, SaysWhatWentWrong) {
  const Server server("hostile");
  server.Put("f", "content");
  const std::string plain = *Engine::Files::Read(server.Folder() + "/plain");
  const std::pair<std::string, std::string> cases[] = {
      {"long-header/f", "The server's headers are too large: a line of more than 102400 bytes"},
      {"many-headers/f", "Too large response headers"},
      {"not-http/f", "The server's answer is not HTTP"},
      {"bad-chunk/f", "Illegal or missing hexadecimal sequence in chunked-encoding"},
      {"empty/f", "Empty reply from server"},
      {"cut/f", "transfer closed with 4 bytes remaining to read"},
      {"503/f", "The requested URL returned error: 503"},
      {"302/f", "The server redirected (302) without saying where to"},
      {"redirect-file/f",
       "The server redirected to file:///etc/hostname, and only HTTP and HTTPS addresses are followed"},
      {"redirect-ftp/f", "The server redirected to ftp://"},
  };
  for (const auto& [path, error] : cases) {
    // The wording must be the same whether or not http10 is set, so the ten paths make twenty
    // transfers.
    for (const bool http10 : {false, true}) {
      const std::string outcome = Fetch({.url = server.Url() + path, .http10 = http10});
      EXPECT_TRUE(outcome.starts_with("error: " + error)) << path << ": " << outcome;
    }
  }
  // The scheme of the first address is checked too, not just that of a redirect.
  EXPECT_EQ(Fetch({.url = "file:///etc/hostname"}),
            "error: Only HTTP, HTTPS and FTP addresses can be fetched: file:///etc/hostname");
}
