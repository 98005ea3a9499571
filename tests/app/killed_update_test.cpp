// The real program, killed at random moments of an update from one version of the content to the next. Every start
// after a kill must end clean and with the whole of the new version: never a mix of the two, never a version without
// its content. It takes a minute, so it stays out of `make test`: `make kill-update` runs it, KILLS sets how many runs
// are killed (20) and KILL_SEED the seed of the moments (1).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/base/files.h"
#include "pack/outputs.h"
#include "support/boot_support.h"
#include "support/child_process.h"
#include "support/test_server.h"
#include "support/virtual_display.h"

namespace {

namespace Files = Engine::Files;
using Clock = std::chrono::steady_clock;
using Engine::Color32;
using namespace Testing;
using namespace std::chrono_literals;

constexpr int kWidth = 400;
constexpr int kHeight = 225;

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

/// Three bundles that each say `edition`, and a start scene that runs the script of the test.
Pack::ContentTree Game(const std::string& edition) {
  Pack::ContentTree tree = BootContent();
  tree.settings["Settings/AppConfig.json"] = R"({"type": "AppConfig", "logType": "Warning"})";
  tree.assets["Assets/Arts/Scenes/GameApp.scene"] =
      R"({"type": "Scene", "objects": [{"name": "Globals", "components": [{"type": "Globals"}]}]})";
  for (const char* folder : {"A", "B", "C"}) {
    tree.AddFile(fmt::format("Assets/{}/edition.txt", folder), edition);
    tree.AddFile(fmt::format("Assets/{}/ballast.bytes", folder), Noise(1'000'000));
  }
  return tree;
}

bool Parchment(Color32 c) { return c.r > 230 && c.g > 210 && c.b > 160 && c.b < c.r - 15; }
bool Green(Color32 c) { return c.g > c.r * 1.05 && c.g > c.b * 1.3; }
bool Red(Color32 c) { return c.r > c.g * 1.8 && c.r > c.b * 1.8; }

/// Whether the dialog covers the middle with its two buttons, as the journey sees them.
bool ShowsQuestion(const Engine::Bitmap& picture) {
  const auto share = [&](bool (*colour)(Color32), int x0, int y0, int width, int height) {
    int count = 0;
    for (int y = y0; y < y0 + height; ++y) {
      for (int x = x0; x < x0 + width; ++x) count += colour(picture.Get(x, kHeight - 1 - y));
    }
    return 100 * count / (width * height);
  };
  return share(Parchment, 115, 75, 170, 55) >= 60 && share(Green, 210, 137, 56, 16) >= 40 &&
         share(Red, 133, 137, 56, 16) >= 40;
}

/// nginx on loopback at a phone's pace, so that the kills can fall inside a download.
class SlowServer {
 public:
  SlowServer() : m_port(FreePort()), m_process(Command()) {
    const auto deadline = Clock::now() + 10s;
    while (!Listening()) {
      if (Clock::now() > deadline) throw Engine::Error("nginx did not start");
      std::this_thread::sleep_for(10ms);
    }
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", m_port); }
  const std::string& Folder() const { return m_folder; }

 private:
  static int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
  }

  bool Listening() const {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(m_port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
  }

  std::vector<std::string> Command() const {
    const std::string work = ScratchFolder() + "/nginx-work";
    Files::CreateFolder(m_folder);
    Files::Write(work + "/nginx.conf", fmt::format(R"(
      daemon off; master_process off; pid {0}/nginx.pid; error_log stderr crit;
      events {{}}
      http {{
        access_log off;
        client_body_temp_path {0}; proxy_temp_path {0}; fastcgi_temp_path {0}; uwsgi_temp_path {0}; scgi_temp_path {0};
        server {{ listen 127.0.0.1:{1}; root {2}; limit_rate 3m; }}
      }})",
                                                   work, m_port, m_folder));
    return {"/usr/sbin/nginx", "-e", "stderr", "-c", work + "/nginx.conf"};
  }

  std::string m_folder = ScratchFolder() + "/site";
  int m_port;
  ChildProcess m_process;
};

class KilledUpdate : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SAID_FILE", m_said.c_str(), 1);
    Files::Write(m_script, R"(
      -- Says which content the start found, and which version is stored, and ends.
      local AssetsUtil, Engine = Host.Tolvane.AssetsUtil, Host.Engine
      local editions = ""
      for _, folder in ipairs({"A", "B", "C"}) do
        local _, item = AssetsUtil.LoadText(0, "Assets/" .. folder .. "/edition.txt")
        local text = item and item:GetTextAsset()
        editions = editions .. (text and text.text or "?")
      end
      local said = assert(io.open(os.getenv("SAID_FILE"), "w"))
      said:write(editions, " at ", Engine.Preferences.GetInt("versionE", -1))
      said:close()
      function GameInit() end
      function GameStart() Engine.Application.Quit(0) end
      function GameTick() end
      function GameDispose() end
    )");
    Pack::WriteApplication(
        Game("0"), {.folder = m_app, .scope = Pack::Scope::BootOnly, .version_url = m_server.Url() + "version.json"});
  }

  void Publish(const std::string& edition) const {
    Pack::WriteServer(Game(edition), {.folder = m_server.Folder(), .url = m_server.Url()});
  }

  ChildProcess Launch() const {
    AwaitEmptyDisplay();
    Files::Remove(m_said);
    return ChildProcess({BuildFolder() + "/marchland", "--app", m_app, "--data", m_data, "--script", m_script,
                         "--fixed-step", "0.05", "--frames", "2000000000", "--seed", "1"});
  }

  /// Fits a new window to the display once it draws. False when it never does within a minute.
  bool FitWindow() const {
    const auto deadline = Clock::now() + 60s;
    while (m_display.Picture().Get(0, 0) == Color32{0, 0, 0}) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
    const std::string fit = fmt::format("search --name Marchland windowsize {} {} windowmove 0 0", kWidth, kHeight);
    while (!ErrorOf([&] { m_display.Operate(fit); }).empty()) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(300ms);  // for the window to take its new size, before it is looked at
    return true;
  }

  /// The server paints over the window of a program that has ended, in its own time.
  void AwaitEmptyDisplay() const {
    const auto deadline = Clock::now() + 10s;
    while (m_display.Picture().Get(0, 0) != Color32{0, 0, 0} && Clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
  }

  /// What the program said it found; none before it has said it.
  std::optional<std::string> Said() const { return Files::Read(m_said); }

  /// Answers every question with "Download" until the program says what it found.
  std::string Play() const {
    if (!FitWindow()) return "nothing is drawn";
    const auto deadline = Clock::now() + 120s;
    while (!Said()) {
      if (Clock::now() > deadline) {
        const std::string picture = BuildFolder() + "/killed-update.png";
        Files::Write(picture, m_display.Picture().EncodePng());
        return "no answer, with " + picture + " on the display";
      }
      if (ShowsQuestion(m_display.Picture())) {
        Click();
        std::this_thread::sleep_for(200ms);  // for the dialog to close
      }
      std::this_thread::sleep_for(10ms);
    }
    return *Said();
  }

  void Click() const { m_display.Operate("mousemove 238 145 click 1"); }

  /// Waits for the question, and answers how long it took; none when it never came within a minute.
  std::optional<Clock::duration> AwaitQuestion(Clock::time_point since) const {
    while (!ShowsQuestion(m_display.Picture())) {
      if (Clock::now() > since + 60s) return std::nullopt;
      std::this_thread::sleep_for(5ms);
    }
    return Clock::now() - since;
  }

  void Restore(const std::string& from) const {
    Files::RemoveFolder(m_data);
    std::filesystem::copy(from, m_data, std::filesystem::copy_options::recursive);
  }

  std::string m_app = ScratchFolder() + "/game";
  std::string m_data = ScratchFolder() + "/device";
  std::string m_script = ScratchFolder() + "/say.lua";
  std::string m_said = ScratchFolder() + "/said";
  SlowServer m_server;
  VirtualDisplay m_display{kWidth, kHeight};
};

TEST_F(KilledUpdate, DISABLED_EveryStartAfterAKillIsCleanAndOfOneVersion) {
  Publish("1");
  {
    ChildProcess first = Launch();
    ASSERT_EQ(Play(), "111 at 1");
    ASSERT_EQ(first.Wait(), 0);
  }
  const std::string before = ScratchFolder() + "/before";
  std::filesystem::copy(m_data, before, std::filesystem::copy_options::recursive);
  Publish("2");

  // One whole update, to learn how long its two halves take: up to the question, and after the answer.
  Clock::duration asking;
  Clock::duration updating;
  {
    const auto start = Clock::now();
    ChildProcess timed = Launch();
    ASSERT_TRUE(FitWindow());
    const std::optional<Clock::duration> asked = AwaitQuestion(start);
    ASSERT_TRUE(asked) << "no question";
    asking = *asked;
    Click();
    const auto answered = Clock::now();
    while (!Said() && Clock::now() < answered + 120s) std::this_thread::sleep_for(1ms);
    updating = Clock::now() - answered;
    ASSERT_EQ(Said(), "222 at 2");
    ASSERT_EQ(timed.Wait(), 0);
  }

  std::mt19937 random(Setting("KILL_SEED", 1));
  const int kills = Setting("KILLS", 20);
  int hits = 0;  // kills that found the program still running
  for (int kill = 0; kill < kills; ++kill) {
    Restore(before);
    const auto start = Clock::now();
    ChildProcess victim = Launch();
    std::string moment;
    // A quarter of the kills fall before the answer: in the version document, the manifest, or the question.
    if (std::uniform_int_distribution(0, 3)(random) == 0) {
      const auto delay = std::uniform_int_distribution<int64_t>(0, asking.count())(random);
      std::this_thread::sleep_until(start + Clock::duration(delay));
      moment = fmt::format("{} ms after the start", (Clock::now() - start) / 1ms);
    } else {
      ASSERT_TRUE(FitWindow());
      ASSERT_TRUE(AwaitQuestion(start)) << "no question";
      Click();
      const auto answered = Clock::now();
      const auto delay = std::uniform_int_distribution<int64_t>(0, updating.count())(random);
      std::this_thread::sleep_until(answered + Clock::duration(delay));
      moment = fmt::format("{} ms after the answer", (Clock::now() - answered) / 1ms);
    }
    victim.Kill();
    if (victim.Wait() == -1) ++hits;

    ChildProcess next = Launch();
    EXPECT_EQ(Play(), "222 at 2") << "after a kill " << moment;
    EXPECT_EQ(next.Wait(), 0) << "after a kill " << moment;
  }
  std::printf("%d of %d kills hit the running program; it asks after %lld ms and ends %lld ms after the answer\n", hits,
              kills, static_cast<long long>(asking / 1ms), static_cast<long long>(updating / 1ms));
  EXPECT_GE(hits, kills / 2) << "too few kills fell inside the update";
}

}  // namespace
