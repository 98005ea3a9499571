// Downloads and web requests, against real servers and one that misbehaves.
#include "content/download/download.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "content/download/crc32.h"
#include "content/runtime/logger.h"
#include "content/runtime/updater.h"
#include "content/versions/download_versions.h"
#include "content/versions/versions.h"
#include "engine/base/files.h"
#include "engine/net/web_request.h"
#include "support/test_server.h"

namespace {

namespace Files = Engine::Files;
using namespace Ostrel;
using namespace Testing;

// The settings that the tests change are static members of Download, so they hold for the whole
// process and not for one download. The helpers share one target path and one expected content,
// which is why many tests remove the target between two fetches: a file of the right length there
// would end the next one without a request.
class Downloads : public testing::Test {
 protected:
  // With no delay between attempts, a test that uses up its retries ends quickly. A test that
  // needs a long wait sets RetryDelay again after this has run.
  Downloads() {
    Logger::Loggable = false;
    Download::RetryDelay = {};
    Updater::InitializeOnLoad();
  }

  // Size and checksum always describe m_content, whatever the address serves. A server that sends
  // anything else must therefore end in a mismatch, and a test without a known size has to build
  // its DownloadInfo itself.
  DownloadInfo InfoFor(const std::string& url) const {
    return {.url = url, .savePath = m_target, .size = m_content.size(), .crc = CRC32::Of(m_content)};
  }

  // Waits for the whole cache to empty, not for this one download, so it suits a test with nothing
  // else running. The returned pointer keeps the download readable after it has left the cache. A
  // wait that runs out is recorded as a failure, but the download is still returned.
  static std::shared_ptr<Download> Fetch(const DownloadInfo& info) {
    const auto download = Download::DownloadAsync(info);
    EXPECT_TRUE(Await([&] { return Download::Cache.empty(); }));
    return download;
  }

  // Success alone is not enough, since the status could be right over wrong bytes. A missing file
  // reads as no value, which never equals the content.
  bool Arrived(const Download& download) const {
    return download.status == DownloadStatus::Success && Files::Read(m_target) == m_content;
  }

  const std::string m_content = Noise(100'000);
  // The constructor does not make "new folder", so a first download into it also shows that
  // missing parent folders are created.
  const std::string m_target = ScratchFolder() + "/new folder/file";
  LogCapture m_log;
};

TEST_F(Downloads, FetchAndResumeOverHttpAndFtp) {
  Download::FtpUserID = "marshal";
  Download::FtpPassword = "banner";
  // With a single attempt, a resumption that fails cannot be hidden by a second try that fetches
  // the file from its start.
  Download::MaxRetryTimes = 0;
  for (const char* kind : {"nginx", "ftp"}) {
    const Server server(kind);
    server.Put("f", m_content);
    Files::Remove(m_target);
    EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "f")))) << kind;

    // The server's first bytes differ now, so only a real resumption gives the right file.
    server.Put("f", std::string(399, '?') + m_content.substr(399));
    // Resuming asks again for the last byte in place: 400 bytes are here, so the request starts at
    // 399 and must replace the "?". Starting at 400 would keep that "?", and starting at 0 would
    // bring the server's 399 wrong bytes.
    Files::Write(m_target, m_content.substr(0, 399) + "?");
    EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "f")))) << kind;

    // Without this the complete file from above would count as the result, and the missing address
    // would never be asked for.
    Files::Remove(m_target);
    EXPECT_EQ(Fetch(InfoFor(server.Url() + "missing"))->status, DownloadStatus::Failed) << kind;
  }
}

TEST_F(Downloads, RefuseAnUntrustedCertificateAndOtherProtocols) {
  const Server server("https");
  server.Put("f", m_content);
  EXPECT_NE(Fetch(InfoFor(server.Url() + "f"))->error.find("certificate"), std::string::npos);
  // The file does exist at that path, so the failure comes from the protocol and not from a
  // missing file.
  EXPECT_EQ(Fetch(InfoFor("file://" + server.Folder() + "/f"))->status, DownloadStatus::Failed);
}

TEST_F(Downloads, RecoverFromOneBadAnswer) {
  Download::StallTimeout = 1;
  const Server server("hostile");
  server.Put("f", m_content);
  // The number is the offset that the second request asks for. A cut or a stall leaves 50,000
  // bytes, so the retry starts at 49,999. After a wrong checksum nothing in place can be relied
  // on, and after a 500 nothing has arrived, so both start at 0.
  const std::pair<std::string, int> cases[] = {
      {"cut-once", 49'999}, {"stall-once", 49'999}, {"corrupt-once", 0}, {"500-once", 0}};
  for (const auto& [fault, resumed_at] : cases) {
    Files::Remove(m_target);
    const auto download = Fetch(InfoFor(server.Url() + fault + "/f"));
    EXPECT_TRUE(Arrived(*download)) << fault;
    EXPECT_EQ(download->retryTimes, 1);
    EXPECT_EQ(server.Requests().back(), fmt::format("HTTP/1.0 /{}/f {}", fault, resumed_at));
  }
  // A failed attempt that a later one makes good must not appear as an error in the log.
  EXPECT_TRUE(m_log.Errors().empty());
}

TEST_F(Downloads, StartOverWhenResumingCannotWork) {
  const Server server("hostile");
  server.Put("f", m_content);
  // These 400 bytes invite a resumption, but the server answers with the whole file. Appending
  // that answer would give too long a file, so the download has to write from the beginning.
  Files::Write(m_target, m_content.substr(0, 400));
  EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "no-range/f"))));
  // More bytes than the expected size cannot be the start of the file, so there is nothing to
  // resume.
  Files::Write(m_target, m_content + "an older, larger bundle");
  EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "ok/f"))));

  // The last fetch left a file of the right length. The address now answers 404, so only a
  // download that makes no request can report all the bytes.
  const size_t requests = server.Requests().size();
  EXPECT_EQ(Fetch(InfoFor(server.Url() + "404/f"))->downloadedBytes, m_content.size()) << "the length is right already";
  EXPECT_EQ(server.Requests().size(), requests);

  for (const char* fault : {"ok", "no-length"}) {
    Files::Remove(m_target);
    // Neither size nor checksum is given, so the download has to fill in info.size itself, also
    // where the server names no length.
    const auto download = Fetch({.url = server.Url() + fault + "/f", .savePath = m_target});
    EXPECT_TRUE(Arrived(*download)) << fault;
    EXPECT_EQ(download->info.size, m_content.size());
  }
}

TEST_F(Downloads, GiveUpAfterFourAttemptsWithTheLastError) {
  const Server server("hostile");
  server.Put("f", m_content);
  server.Put("short", m_content.substr(0, 10));
  // The second value is a part of the error that must remain after the last attempt. For
  // "ok/short" the server sends 10 bytes while InfoFor still promises 100,000.
  const std::pair<std::string, std::string> cases[] = {{"404/f", "404"},
                                                       {"corrupt/f", "download crc"},
                                                       {"ok/short", "download size 10 mismatch 100000"},
                                                       {"long-header/f", "The server's headers are too large"}};
  for (const auto& [path, error] : cases) {
    const size_t before = server.Requests().size();
    EXPECT_NE(Fetch(InfoFor(server.Url() + path))->error.find(error), std::string::npos) << path;
    EXPECT_EQ(server.Requests().size() - before, 4);
    // The failure is logged once for the download, not once for each of its four attempts.
    EXPECT_EQ(m_log.Count("Unable to download " + server.Url() + path), 1);
    EXPECT_FALSE(Files::Exists(m_target)) << "it would pass for complete";
    // A temporary copy of full length would look complete to the next download, which would then
    // ask for its last byte only. The check also holds when there is no temporary file, since no
    // size differs from every size.
    EXPECT_NE(Files::Size(Download::TemporaryPath(m_target)), m_content.size());
  }
  // The target is now a plain file, so the folder that the next path needs cannot be made, and the
  // failure comes from the disk and not from the server.
  Files::Write(m_target, "a file, not a folder");
  const auto unopenable = Fetch({.url = server.Url() + "ok/f", .savePath = m_target + "/under a file"});
  EXPECT_EQ(unopenable->status, DownloadStatus::Failed);
}

/// A server that sends too much, too slowly, or something else than was asked for costs four attempts and a failure,
/// and never leaves more than the file's own size on the disk, nor anything under the file's name.
TEST_F(Downloads, NoServerMakesOneTooLargeOrEndless) {
  Download::StallTimeout = 1;
  Download::LowSpeedLimit = 1000;
  Download::LowSpeedWindow = 0.3;
  // This is the bound for a download that knows no size and sets no limit, as in the second
  // "endless/f" case with a limit of 0.
  Download::MaxUnknownSize = 200'000;
  const Server server("hostile");
  server.Put("f", m_content);
  const std::string part = Download::TemporaryPath(m_target);
  struct Case {
    std::string path;
    uint64_t limit;  // a size of 0 when not 0
    size_t partial;  // bytes in place before the download
    std::string error;
  };
  // The expected texts follow from the settings. With 400 bytes in place the request starts at
  // 399, so an answer from 199 on would put bytes in the wrong place and is refused. "endless/f"
  // appears three times because a known size, an explicit limit and the general bound each have to
  // stop it.
  const Case cases[] = {
      {"endless/f", 0, 0, "mismatch 100000"},
      {"huge/f", 0, 0, "download size 1099511627776 mismatch 100000"},
      {"long/f", 0, 0, "download size 200000 mismatch 100000"},
      {"drip/f", 0, 0, "too slowly"},
      {"wrong-range/f", 0, 400, "from 199 on, not from 399"},
      {"redirect-loop/ok/f", 0, 0, "redirects"},
      {"endless/f", 512, 0, "exceeds the limit of 512"},
      {"endless/f", 0, 0, "exceeds the limit of 200000"},
      {"ok/f", 512, 0, "exceeds the limit of 512"},
  };
  for (const auto& [path, limit, partial, error] : cases) {
    const std::string label = path + " " + std::to_string(limit);
    Files::Remove(m_target);
    Files::Remove(part);
    if (partial != 0) Files::Write(part, m_content.substr(0, partial));
    DownloadInfo info = InfoFor(server.Url() + path);
    // The error text decides which kind of case this is, because limit alone cannot: one case has
    // a limit of 0 and still needs a download of unknown size. The new info drops size and
    // checksum, so only the limit can end it.
    if (error.find("limit") != std::string::npos) info = {.url = info.url, .savePath = m_target, .limit = limit};
    // Holds the highest count ever reported, as the count after the end would not show an
    // overshoot in an earlier attempt.
    uint64_t most = 0;
    const auto download = Download::DownloadAsync(info);
    download->updated.Add([&](Download& running) { most = std::max(most, running.downloadedBytes); });
    ASSERT_TRUE(Await([&] { return Download::Cache.empty(); })) << label;
    EXPECT_NE(download->error.find(error), std::string::npos) << label << ": " << download->error;
    EXPECT_EQ(download->retryTimes, 3) << label;
    // Where the size is known this bound is loose; the check of the temporary file's size below is
    // the stricter one.
    EXPECT_LE(most, limit != 0 ? limit : 200'000) << label;
    EXPECT_FALSE(Files::Exists(m_target)) << label;
    EXPECT_LE(Files::Size(part).value_or(0), m_content.size()) << label;
  }
}

/// Each file of an update, and each attempt at one, goes over the connection that the last one left open, with its TLS
/// session: an HTTP/1.0 request asks the server to keep it.
TEST_F(Downloads, ShareOneConnectionAcrossFilesAndAttempts) {
  // Two retries make three attempts for the spoilt download. With the four files of the list that
  // gives the 7 requests expected below.
  Download::MaxRetryTimes = 2;
  for (const char* kind : {"nginx", "https"}) {
    const Server server(kind);
    Download::TrustedCertificates = server.Folder() + "/cert.pem";
    std::vector<DownloadInfo> files;
    for (int i = 0; i < 4; ++i) {
      const std::string name = std::to_string(i);
      // The one-digit name at the end makes each file different and one byte longer than
      // m_content, hence the size + 1 below.
      server.Put(name, m_content + name);
      Files::Remove(m_target + name);
      files.push_back({.url = server.Url() + name, .savePath = m_target + name, .size = m_content.size() + 1});
    }
    const auto list = Versions::DownloadAsync(files);
    ASSERT_TRUE(Await([&] { return list->isDone() && Download::Cache.empty(); })) << kind;
    EXPECT_EQ(list->error, "") << kind;
    // Every attempt brings the whole file, and fails after.
    const auto spoilt = Fetch({.url = files[0].url, .savePath = m_target, .size = files[0].size, .crc = 1});
    EXPECT_EQ(spoilt->retryTimes, 2) << kind;
    // The server's tally is waited for and not read once, so a count that trails the client does
    // not fail the test.
    ASSERT_TRUE(Await([&] { return server.Connections().requests == 7; })) << kind;
    const Server::Served served = server.Connections();
    EXPECT_EQ(served.connections, 1) << kind;
    // Plain HTTP has no handshake. Over TLS, seven requests may cost a single full one.
    EXPECT_EQ(served.full_handshakes, std::string(kind) == "https" ? 1 : 0) << kind;
    EXPECT_EQ(std::ranges::count(served.protocols, "HTTP/1.0"), 7) << kind;
  }
}

/// A server that ends each connection after its answer, also one that promised to keep it, costs a connection a file
/// and nothing else.
TEST_F(Downloads, TakeANewConnectionWhereTheServerClosedTheLast) {
  const Server server("hostile");
  for (int i = 0; i < 3; ++i) server.Put("f" + std::to_string(i), m_content);
  for (const char* fault : {"ok", "close-anyway"}) {
    for (int i = 0; i < 3; ++i) {
      // Both rounds fetch the same three names to one path, so a file left there would save a
      // request and spoil the count of 6.
      Files::Remove(m_target);
      EXPECT_TRUE(Arrived(*Fetch(InfoFor(fmt::format("{}{}/f{}", server.Url(), fault, i))))) << fault;
    }
  }
  const Server::Served served = server.Connections();
  // Six requests for six files mean that no file had to be asked for twice, even where the server
  // had promised to keep the connection.
  EXPECT_EQ(served.requests, 6);
  EXPECT_EQ(served.connections, 6);
  EXPECT_TRUE(m_log.Errors().empty());
}

/// A connection or a TLS session that was checked against one set of certificates serves no download that trusts
/// another, and a good server does not vouch for another one on the same host.
TEST_F(Downloads, CheckEveryNewServerAndTrustAfterAGoodConnection) {
  const Server good("hostile-https");
  const Server other("https");
  good.Put("f", m_content);
  other.Put("f", m_content);
  // Removes the target first, since a complete file would end the download before any certificate
  // is looked at.
  const auto certificate_error = [&](const std::string& url) {
    Files::Remove(m_target);
    return Fetch(InfoFor(url))->error.find("SSL certificate problem") != std::string::npos;
  };
  Download::MaxRetryTimes = 0;
  Download::TrustedCertificates = good.Folder() + "/cert.pem";
  Files::Remove(m_target);
  EXPECT_TRUE(Arrived(*Fetch(InfoFor(good.Url() + "ok/f"))));
  EXPECT_TRUE(certificate_error(other.Url() + "f")) << "another port of the same host";

  // Trust moves to the other server for one good fetch, which leaves a connection that could be
  // used again. Once trust moves back, the same address must fail although that connection was
  // accepted before.
  Download::TrustedCertificates = other.Folder() + "/cert.pem";
  Files::Remove(m_target);
  EXPECT_TRUE(Arrived(*Fetch(InfoFor(other.Url() + "f"))));
  Download::TrustedCertificates = good.Folder() + "/cert.pem";
  EXPECT_TRUE(certificate_error(other.Url() + "f")) << "the connection that nginx keeps open";
  Download::TrustedCertificates.clear();
  EXPECT_TRUE(certificate_error(other.Url() + "f")) << "the system's certificates";
  // Of the four fetches from this server only the trusted one got as far as a request; the other
  // three ended in the handshake.
  EXPECT_EQ(other.Connections().requests, 1);
}

TEST_F(Downloads, FollowRedirectsToAnotherPortOrFromHttp) {
  const Server server("hostile");
  server.Put("f", m_content);
  for (const char* path : {"redirect-port/ok/f", "redirect-http/ok/f"}) {
    // The file from the first path would otherwise satisfy the second without a redirect being
    // followed.
    Files::Remove(m_target);
    EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + path)))) << path;
  }
}

/// Only a whole and checked file takes its name, and a file of the right length there is never fetched again.
TEST_F(Downloads, WriteUnderATemporaryNameUntilChecked) {
  const Server server("hostile");
  server.Put("f", m_content);
  const std::string part = Download::TemporaryPath(m_target);
  Files::Write(m_target, m_content.substr(0, 1000));  // left by an older client: resumed
  EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "ok/f"))));
  EXPECT_EQ(server.Requests().back(), "HTTP/1.0 /ok/f 999");
  EXPECT_FALSE(Files::Exists(part));

  Files::Remove(m_target);
  Files::Write(part, m_content);  // complete, but never renamed
  EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "ok/f"))));
  // Even a full temporary copy is not just renamed: its last byte is fetched again, from 99,999
  // on, before the file takes its name.
  EXPECT_EQ(server.Requests().back(), "HTTP/1.0 /ok/f 99999");
}

/// Sets or clears the flag that keeps even root from changing or removing a file; false where that cannot be done.
bool SetImmutable(const std::string& path, bool immutable) {
  // Reading rights are enough to open a folder as well as a file, and the flags are changed
  // through the descriptor.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  // The present flags are read first so that the others survive the change. If reading fails, done
  // keeps the second call from writing flags that were never read.
  bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  close(descriptor);
  return done;
}

/// A folder or a link where the file or its temporary copy goes is no file of ours: it is cleared, or named.
TEST_F(Downloads, ClearWhatStandsInTheWayOrSayWhatDoes) {
  const Server server("hostile");
  server.Put("f", m_content);
  for (const std::string& path : {m_target, Download::TemporaryPath(m_target)}) {
    Files::Remove(m_target);
    // The nested file makes path a folder that is not empty, which a plain removal of one entry
    // could not clear.
    Files::Write(path + "/inside/deeper", "a folder in the way");
    EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "ok/f")))) << path;
    Files::Remove(m_target);
    // The link points to nothing, so a check that follows links would find the place free, while
    // writing through the link would create a file elsewhere. The path must be free here, as
    // create_symlink throws on an existing one: the target was just removed, and the temporary
    // copy was renamed by the fetch above.
    std::filesystem::create_symlink(ScratchFolder() + "/nowhere", path);
    EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "ok/f")))) << path;
  }

  // A folder with an immutable one inside cannot be removed, even by root.
  Files::Remove(m_target);
  const std::string pinned = m_target + "/pinned";
  Files::CreateFolder(pinned);
  if (!SetImmutable(pinned, true)) {
    GTEST_SKIP() << "a folder that cannot be removed needs a file system with immutable files, and root";
  }
  const auto download = Fetch(InfoFor(server.Url() + "ok/f"));
  // The flag comes off before the result is checked, because the folder cannot be deleted while it
  // is set.
  SetImmutable(pinned, false);
  EXPECT_EQ(download->status, DownloadStatus::Failed);
  EXPECT_THAT(download->error,
              testing::HasSubstr("cannot remove " + m_target + ", which stands where the download goes"));
}

TEST_F(Downloads, StopAtOnceWhenCancelledOrPaused) {
  // An hour is far longer than the test waits, so a cancellation that only took effect after the
  // sleep would be seen as a failure.
  Download::RetryDelay = std::chrono::hours(1);
  const Server server("hostile");
  server.Put("f", m_content);
  for (const char* fault : {"stall", "cut"}) {  // in the transfer, and in the sleep before a retry
    // The first round leaves 50,000 bytes behind. Kept, they would turn the second round into a
    // resumption with other counts.
    Files::Remove(Download::TemporaryPath(m_target));
    const auto download = Download::DownloadAsync(InfoFor(server.Url() + fault + "/f"));
    ASSERT_TRUE(Await([&] { return download->downloadedBytes == 50'000; }));
    download->Cancel();
    Step(3);
    EXPECT_EQ(download->error, "User Cancel.");
    // Cancelling keeps what has arrived under the temporary name, where a later download can go on
    // from it.
    EXPECT_EQ(Files::Size(Download::TemporaryPath(m_target)), 50'000);
    EXPECT_FALSE(Files::Exists(m_target));
  }
  EXPECT_EQ(server.Requests().size(), 2);

  const auto download = Download::DownloadAsync(InfoFor(server.Url() + "stall-once/f"));
  // The 50,000 bytes of the cancelled download are still there, so only a count above that shows
  // that this transfer has brought something.
  ASSERT_TRUE(Await([&] { return download->downloadedBytes > 50'000; }));
  download->Pause();
  Step(3);
  EXPECT_EQ(download->status, DownloadStatus::Wait);
  download->UnPause();
  ASSERT_TRUE(Await([&] { return download->isDone(); }));
  EXPECT_TRUE(Arrived(*download));
}

TEST_F(Downloads, QueueTenAtATimeAndShareAnAddress) {
  const Server server("hostile");
  std::vector<std::shared_ptr<Download>> downloads;
  for (int i = 0; i < 11; ++i) {
    server.Put(std::to_string(i), "content");
    downloads.push_back(
        Download::DownloadAsync(fmt::format("{}stall/{}", server.Url(), i), m_target + std::to_string(i)));
  }
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    // A second call for an address already in the cache returns the same object and adds its
    // callback, so one end of the download has to run both.
    EXPECT_EQ(Download::DownloadAsync(downloads[0]->info, [&](Download&) { ++calls; }), downloads[0]);
  }
  Step();
  EXPECT_EQ(Download::Progressing.size(), 10);
  EXPECT_EQ(downloads[10]->status, DownloadStatus::Wait);
  // Ten stalled downloads hold all the places. Ending one must let the eleventh start and must
  // call the two handlers added above.
  downloads[0]->Cancel();
  Step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(downloads[10]->status, DownloadStatus::Progressing);

  // This handler must not run: destroying the updater cancels what is left but calls nobody, so
  // calls stays at 2.
  downloads[1]->completed.Add([&](Download&) { ++calls; });
  Engine::DestroyImmediate(Engine::GameObject::Find("Updater"));
  EXPECT_EQ(downloads[1]->error, "User Cancel.");
  EXPECT_FALSE(Download::Working());
  EXPECT_EQ(calls, 2);
}

TEST_F(Downloads, KeepToTheBandwidthLimit) {
  const Server server("hostile");
  server.Put("f", m_content);
  Download::MaxBandwidth = 60'000;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Arrived(*Fetch(InfoFor(server.Url() + "ok/f"))));
  // 100,000 bytes at 60,000 a second take about 1.7 seconds. The bound of one second leaves room
  // for a first burst, and a slow machine cannot break it.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(Downloads, AListGoesInOrderAndEndsAtItsFirstFailure) {
  const Server server("hostile");
  std::vector<DownloadInfo> files;
  for (const size_t size : {100, 200, 300}) {
    const std::string name = std::to_string(size);
    // The middle file is held back, so the list has to fail there, after the first file and before
    // the third.
    if (size != 200) server.Put(name, Noise(size));
    files.push_back({.url = server.Url() + "ok/" + name, .savePath = m_target + name, .size = size});
  }
  auto list = Versions::DownloadAsync(files);
  ASSERT_TRUE(Await([&] { return list->isDone() && Download::Cache.empty(); }));
  EXPECT_NE(list->error.find("404"), std::string::npos);
  // The last request is still the one for the second file, so the third was never asked for.
  EXPECT_EQ(server.Requests().back(), "HTTP/1.0 /ok/200 0");

  server.Put("200", Noise(200));
  list = Versions::DownloadAsync(files);
  std::vector<uint64_t> counts;
  list->updated = [&](DownloadVersions& running) { counts.push_back(running.downloadedBytes); };
  ASSERT_TRUE(Await([&] { return list->isDone(); }));
  EXPECT_TRUE(std::ranges::is_sorted(counts));
  // 300 is 100 + 200, the count between the second file and the third. The first file is in place
  // from the failed run and still counts, so the total ends at 600.
  EXPECT_GT(std::ranges::count(counts, 300), 0);
  EXPECT_EQ(counts.back(), 600);
}

TEST(WebRequest, BringsTextOrAFileAndReportsFailures) {
  const Server server("hostile");
  server.Put("f", "hello");
  // Folds both outcomes into one string: the body, or the error behind a prefix that no expected
  // body has.
  const auto run = [](const std::string& url, const Engine::WebRequest::Options& options = {}) {
    const Engine::WebRequest request(url, options);
    EXPECT_TRUE(Await([&] { return request.IsDone(); }));
    return request.GetError().empty() ? request.Body() : "error: " + request.GetError();
  };
  // The same file is read over HTTP, by plain path and by file address, which a WebRequest takes
  // although a Download refuses it.
  for (const std::string& base : {server.Url() + "ok", server.Folder(), "file://" + server.Folder()}) {
    EXPECT_EQ(run(base + "/f"), "hello");
    EXPECT_TRUE(run(base + "/missing").starts_with("error"));
  }
  EXPECT_EQ(run(server.Url() + "stall/f", {.timeout = 0.2}), "error: Request timeout");

  const std::string saved = ScratchFolder() + "/saved";
  run(server.Url() + "ok/f", {.save_path = saved});
  // The request that breaks off writes to the same path, and the text of the earlier one must
  // survive it.
  run(server.Url() + "cut/f", {.save_path = saved});
  EXPECT_EQ(Files::Read(saved), "hello");
}

}  // namespace
