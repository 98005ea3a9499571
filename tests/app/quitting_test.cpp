// The player may quit at any moment. Each test shuts down as the program does, and the process then ends with whatever
// was under way; the sanitizers are the judge of that.
#include "content/download/download.h"
#include "engine/application/application.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "pack/outputs.h"
#include "support/boot_support.h"
#include "support/content_support.h"
#include "support/test_server.h"

namespace {

namespace Application = Engine::Application;
using namespace Testing;
using Engine::GameObject;
using Ostrel::Download;

void UseSmallScreen() { Engine::Screen::SetSize(128, 72); }

// The parameter is the number of frames that Run plays before it returns, so each value ends the
// program at another point of the start-up.
class QuittingInFrame : public testing::TestWithParam<int> {};

/// From the boot scene, over the update scene and the first script, into the loads of the world map.
TEST_P(QuittingInFrame, OfTheSampleIsClean) {
  setenv("SAMPLE_VIEW", "world", 1);
  Engine::LaunchOptions options = Application::Options();
  options.app_folder = SampleFolder();
  options.frames = GetParam();
  Application::Configure(options);
  UseSmallScreen();
  EXPECT_EQ(Application::Run(), 0);
}

// Frames 1 to 8 are each tried, then only 10 and 14.
INSTANTIATE_TEST_SUITE_P(Start, QuittingInFrame, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 10, 14));

class QuittingOnline : public testing::Test {
 protected:
  QuittingOnline() {
    m_content.AddFile("Assets/Ballast/ballast.bytes", Noise(1'000'000));
    // The bundle is fifty times MaxBandwidth, so a test can find the download with 20'000 bytes in
    // and most still to come. An hour's RetryDelay means that no second attempt starts while a
    // test runs.
    Pack::WriteServer(m_content, {.folder = m_server.Folder(), .url = m_server.Url()});
    Download::MaxBandwidth = 20'000;
    Download::RetryDelay = std::chrono::hours(1);
  }

  void Boot(const std::string& server_url) {
    // The file name is appended as it is, so server_url must end in a slash: the stalling server's
    // address plus "stall/" gives ".../stall/version.json".
    Pack::WriteApplication(m_content, {.folder = Application::DataPath(),
                                       .scope = Pack::Scope::BootOnly,
                                       .version_url = server_url + "version.json"});
    UseSmallScreen();
    Application::Start();
  }

  static bool AwaitQuestion() {
    return Await([] { return static_cast<bool>(GameObject::Find("Buttons/Ok")); });
  }

  /// Agrees to the update, and answers the download of the first bundle.
  static std::shared_ptr<Download> StartUpdate() {
    EXPECT_TRUE(AwaitQuestion());
    GameObject::Find("Buttons/Ok")->GetComponent<Engine::Button>()->onClick();
    EXPECT_TRUE(Await(&Download::Working));
    return Download::Progressing.at(0);
  }

  // Working is asked right after Shutdown with no further frame, so the downloads must be
  // cancelled within that call.
  static void Quit() {
    Application::Shutdown();
    EXPECT_FALSE(Download::Working());
  }

  Server m_server{"nginx"};
  Pack::ContentTree m_content = BootContent();
};

TEST_F(QuittingOnline, WhileTheVersionDocumentStalls) {
  const Server stalling("hostile");
  stalling.Put("version.json", Noise(1000));
  Boot(stalling.Url() + "stall/");
  // Once the server has seen the request, quitting is sure to meet one that is under way, not one
  // still to be sent.
  ASSERT_TRUE(Await([&] { return !stalling.Requests().empty(); }));
  Quit();
}

TEST_F(QuittingOnline, WhileTheManifestIsFetched) {
  Boot(m_server.Url());
  ASSERT_TRUE(Await(&Download::Working));
  Quit();
}

TEST_F(QuittingOnline, WithAQuestionOnScreen) {
  Boot(m_server.Url());
  ASSERT_TRUE(AwaitQuestion());
  Quit();
}

TEST_F(QuittingOnline, InMidDownloadKeepsThePartialFile) {
  Boot(m_server.Url());
  StartUpdate();
  // This share keeps the Download alive past the shutdown, so its error and paths can still be
  // read.
  std::shared_ptr<Download> ballast;
  ASSERT_TRUE(Await([&] {
    if (Download::Working()) ballast = Download::Progressing[0];
    return ballast && ballast->downloadedBytes >= Download::MaxBandwidth;
  }));
  Quit();
  EXPECT_EQ(ballast->error, "User Cancel.");
  const std::string partial = Download::TemporaryPath(ballast->info.savePath);
  // Bytes that were counted must be in the file, and the bundle may take its final name only when
  // complete.
  EXPECT_GE(Engine::Files::Size(partial), ballast->downloadedBytes);
  EXPECT_LT(Engine::Files::Size(partial), ballast->info.size);
  EXPECT_FALSE(Engine::Files::Exists(ballast->info.savePath));
}

TEST_F(QuittingOnline, BetweenTwoAttempts) {
  Boot(m_server.Url());
  ASSERT_TRUE(AwaitQuestion());
  // By the time of the question the version document and manifest have been fetched, so only the
  // bundle's download meets the emptied server.
  Engine::Files::RemoveFolder(m_server.Folder());
  const auto failing = StartUpdate();
  ASSERT_TRUE(Await([&] { return Engine::Files::Exists(Download::TemporaryPath(failing->info.savePath)); }));
  // Ten more frames let the failure be handled, which leaves the download waiting out its
  // RetryDelay when the program quits.
  Step(10);
  Quit();
  EXPECT_EQ(failing->error, "User Cancel.");
}

}  // namespace
