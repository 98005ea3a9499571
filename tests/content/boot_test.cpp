// The whole start, with the sample's own screens: from the boot scene, through the update, to the start scene.
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "content/boot/app_language.h"
#include "content/boot/app_version.h"
#include "content/boot/login_servers.h"
#include "content/download/crc32.h"
#include "content/download/download.h"
#include "content/manifest/manifest_version_file.h"
#include "content/resources/assets_util.h"
#include "content/runtime/updater.h"
#include "content/runtime/utility.h"
#include "engine/application/application.h"
#include "engine/application/preferences.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/bundles/archive.h"
#include "engine/bundles/builtin_content.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "pack/outputs.h"
#include "support/boot_support.h"
#include "support/test_server.h"

namespace {

namespace Files = Engine::Files;
using namespace Testing;
using Engine::GameObject;

// Builds small applications with Pack, boots the client on them and checks what the player would
// see. The offline tests boot in the test's own process and step its frames by hand. OnlineBoot
// publishes content to a local server, and most of its tests run the client in a forked child,
// which leaves its outcome in files of the scratch folder for the parent to read. The application
// has to be written before Boot, since that loads the first scene. Phone replaces the device, and
// its static fields let a test cut the network or read which addresses were opened.
struct Phone : Engine::Device {
  Engine::NetworkReachability Reachability() const override {
    return online ? Engine::NetworkReachability::ReachableViaCarrierData : Engine::NetworkReachability::NotReachable;
  }
  Engine::SystemLanguage Language() const override { return language; }
  // Opens nothing: the address is appended to `opened`, so a test sees every address that got this
  // far, run together in order.
  bool Launch(const std::string& url) override { return !opened.append(url).empty(); }

  // Static, because Boot hands the Phone over to Engine::Device and keeps no pointer to it; a test
  // can set these before or after the boot.
  static inline bool online = true;
  static inline Engine::SystemLanguage language = Engine::SystemLanguage::English;
  static inline std::string opened;
};

/// Has three bundles that each say `edition`.
Pack::ContentTree Game(const std::string& edition) {
  Pack::ContentTree tree = BootContent();
  tree.settings["Settings/AppConfig.json"] = R"({"type": "AppConfig", "logType": "Warning"})";
  for (const char* folder : {"A", "B", "C"}) {
    tree.AddFile(fmt::format("Assets/{}/edition.txt", folder), edition);
    // Noise hardly compresses, so each bundle stays near 100,000 bytes, or 98 KB. The download
    // questions rely on it: three bundles make about 293 KB, one makes about 98 KB.
    tree.AddFile(fmt::format("Assets/{}/ballast.bytes", folder), Noise(100'000));
  }
  return tree;
}

int64_t PeakKib() {
  rusage usage{};
  // Linux gives ru_maxrss in KiB, the unit that VmRSS has below, so the two can be subtracted.
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

/// What the process holds now; the peak starts again from here.
int64_t ResidentKibFromNowOn() {
  // Writing 5 resets the kernel's peak mark to the present size. The temporary stream is closed at
  // the end of the statement, so the reset is done before the status is read.
  std::ofstream("/proc/self/clear_refs") << "5";
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The 6 skips "VmRSS:"; strtoll then passes over the blanks and stops at the unit.
    if (line.starts_with("VmRSS:")) return std::strtoll(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

/// "?" for each edition that cannot be read.
std::string Editions() {
  std::string editions;
  for (const char* folder : {"A", "B", "C"}) {
    Tolvane::AssetsUtil::Handle item;
    Tolvane::AssetsUtil::LoadText(0, fmt::format("Assets/{}/edition.txt", folder), &item);
    // One character for each folder in the order A, B, C, so "?22" says that only A failed. A
    // failed load and an item without text look the same here.
    editions += item ? item->GetText().value_or("?") : "?";
  }
  return editions;
}

// Retries follow at once, without a delay. The Phone goes in before the first scene loads, so that
// whatever the boot asks of the device is answered by it.
void Boot() {
  Ostrel::Download::RetryDelay = {};
  Engine::Device::Install(std::make_unique<Phone>());
  Engine::BuiltinContent::LoadFirstScene();
  Ostrel::Updater::InitializeOnLoad();
}

bool Started() { return static_cast<bool>(GameObject::Find("Started")); }
bool Asking() { return static_cast<bool>(GameObject::Find("Buttons/Ok")); }
std::string TextAt(const char* path) { return GameObject::Find(path)->GetComponent<Engine::Text>()->text; }
// Calls the handler directly, without a touch or a hit test. The object has to exist, so wait for
// the dialog first, as with Asks or NextQuestion.
void Click(const char* path) { GameObject::Find(path)->GetComponent<Engine::Button>()->onClick(); }

/// The next dialog's question; empty when the game starts without one.
std::string NextQuestion() {
  // When neither comes in time the expectation fails and the result is empty too. In a forked
  // child nobody sees that failure; there the run shows up as "-" in the outcome.
  EXPECT_TRUE(Await([] { return Asking() || Started(); }));
  return Asking() ? TextAt("Content") : "";
}

bool Asks(const char* key) {
  // The wait has a statement of its own because the operands of == have no fixed order: the text
  // could otherwise be looked up before the dialog is there.
  const std::string question = NextQuestion();
  return question == App::AppLanguage::Instance().Get(key);
}

TEST(Boot, DevelopmentModeStartsWithNoServerInAFewFrames) {
  Pack::WriteApplication(Game("1"), {.folder = Engine::Application::DataPath()});
  Boot();
  EXPECT_TRUE(StepUntil([] { return Started(); }, 8));
  EXPECT_EQ(Editions(), "111");
  // No version document was fetched, so there are no login servers.
  EXPECT_FALSE(App::loginIP);
  EXPECT_THROW(App::AppLanguage::Instance().Get("Tip"), Engine::Error);
}

TEST(Boot, ContentThatCannotBeReadStopsTheBootWithItsCauseOnTheScreen) {
  const LogCapture log;
  Pack::WriteApplication(Game("1"), {.folder = Engine::Application::DataPath()});
  const std::string side = Engine::Application::ContentPath() + "/Bundles/main.version";
  // The manifest main stays in place; only the side file that describes it is gone, and that alone
  // must stop the boot.
  Files::Remove(side);
  Boot();
  StepSeconds(1);
  EXPECT_FALSE(Started());
  EXPECT_EQ(TextAt("Version"), App::AppLanguage::Instance().Get("CantStart")) << "no dialog without the content";
  // Exactly one entry: the cause is logged once and not again on later frames.
  EXPECT_EQ(
      log.Count(fmt::format("The game cannot start, since its content cannot be read: Failed to load {0}/main with "
                            "cannot read {0}/main.version",
                            Engine::Application::ContentPath() + "/Bundles")),
      1);
}

TEST(Boot, StartUpTextsThatCannotBeReadStopTheBootWithItsCauseOnTheScreen) {
  const LogCapture log;
  Pack::ContentTree game = Game("1");
  // The Tip element is still open when en closes, which the XML parser reports as mismatched tags.
  game.assets["Assets/AppRes/Scenes/Language.xml"] = "<Language><en><Tip>unclosed</en></Language>";
  Pack::WriteApplication(game, {.folder = Engine::Application::DataPath()});
  Boot();
  StepSeconds(1);
  EXPECT_FALSE(Started());
  // This sentence cannot come from the language file, which is the very thing that failed, so the
  // test spells it out.
  EXPECT_EQ(TextAt("Version"), "The game cannot read its files. Try again, or install it anew.");
  EXPECT_EQ(log.Count("The game cannot start, since its start-up texts cannot be read: "
                      "Assets/AppRes/Scenes/Language.xml: Start-end tags mismatch"),
            1);
}

TEST(Boot, RetryKeepsWorkingWhileThereIsNoNetwork) {
  Pack::WriteApplication(Game("1"), {.folder = Engine::Application::DataPath()});
  Phone::online = false;
  // A player with traditional Chinese gets the simplified text, as the question below shows.
  Phone::language = Engine::SystemLanguage::ChineseTraditional;
  Boot();
  for (int attempt = 0; attempt < 3; ++attempt) {
    ASSERT_EQ(NextQuestion(), "当前没有网络，无法检查版本。");
    EXPECT_NE(TextAt("TipText").find('\n'), std::string::npos);
    // The network returns only just before the third click. The first two clicks therefore retry
    // offline and must bring the same question back.
    Phone::online = attempt == 2;
    Click("Buttons/Ok");
  }
  EXPECT_EQ(NextQuestion(), "");
  // The boot has let go of every asset handle it took, also those of the failed attempts.
  EXPECT_EQ(Tolvane::AssetsUtil::LiveHandleCount(), 0);
}

TEST(Boot, TheUpdateScreenCoversAnyScreenAndNoticesALostNetwork) {
  Pack::WriteApplication(Game("1"), {.folder = Engine::Application::DataPath()});
  Phone::online = false;
  Boot();
  ASSERT_TRUE(Asks("CantCheckVersion"));
  Phone::online = true;
  // The dialog stays unanswered while the network comes back; the screen has to follow the network
  // by itself.
  StepSeconds(0.6);
  Phone::online = false;
  // No frame has run since the network went, so the screen cannot have noticed yet. The 0.6
  // seconds that follow are enough for it.
  EXPECT_NE(TextAt("ProgressText"), "The connection was lost");
  StepSeconds(0.6);
  EXPECT_EQ(TextAt("ProgressText"), "The connection was lost");

  const auto canvas = GameObject::Find("Canvas");
  canvas->GetComponent<Engine::CanvasScaler>()->referenceResolution = {500, 750};
  Step();
  // The scale has to follow the canvas's width after the resolution changed: a canvas 500 wide
  // needs a scale of 1, one 750 wide needs 1.5.
  EXPECT_NEAR(GameObject::Find("Background")->GetTransform().LocalScale().y * 500,
              canvas->GetComponent<Engine::Canvas>()->Size().x, 0.1);
}

TEST(Boot, KeepsTheStoredVersionOnlyForTheSameBuild) {
  App::AppVersion version;
  version.a = version.b = 1;
  version.InitLocal();
  // Reading the version must not store one.
  EXPECT_FALSE(Engine::Preferences::HasKey("versionA"));
  version.RecordTempVersion(1, 1, 0, 0, 7);
  version.SaveTempToPlayerPrefs();
  version.InitLocal();
  EXPECT_EQ(version.GetVerText(), "1.1.0.0.7");
  // The stored 1.1.0.0.7 belongs to build 1.1. For build 1.2 it is dropped, and the last number
  // starts again at 0.
  version.b = 2;
  version.InitLocal();
  EXPECT_EQ(version.GetVerText(), "1.2.0.0.0");
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Engine::Preferences::GetInt("versionE", -1), 0);
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
  const LogCapture log;
  Phone phone;
  for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "http://a\nb", ""}) phone.OpenURL(url);
  EXPECT_TRUE(phone.OpenURL("market://details?id=a;b"));
  // Launch records whatever reaches it, so finding the market address alone proves that the five
  // others were stopped before it.
  EXPECT_EQ(Phone::opened, "market://details?id=a;b");
}

class OnlineBoot : public testing::Test {
 protected:
  OnlineBoot() : OnlineBoot("nginx", "") {}

  /// Every address of the content server gets `prefix` after the server's own.
  OnlineBoot(const std::string& kind, const std::string& prefix) : m_server(kind), m_base(m_server.Url() + prefix) {
    // No test publishes edition 0, so a 0 among the editions would betray content that came with
    // the installed application.
    Pack::WriteApplication(Game("0"), {.folder = Engine::Application::DataPath(),
                                       .scope = Pack::Scope::BootOnly,
                                       .version_url = m_base + "version.json"});
  }

  // Without a version the clients report 1.1.0.0.1 after edition 1 and 1.1.0.0.2 once edition 2
  // follows it. Tests that need another build pass the version themselves.
  void Publish(const std::string& edition, const std::string& version = "") const {
    Pack::WriteServer(Game(edition), {.folder = m_server.Folder(),
                                      .url = m_base,
                                      .version = version,
                                      .login_servers = {"login"},
                                      .store_url = "https://store/game"});
  }

  /// Takes a file off the server, and returns what puts it back.
  auto Withdraw(const std::string& prefix) const {
    const auto names = Files::List(m_server.Folder());
    // Some file has to start with the prefix, since the result is used unchecked. Where several
    // do, the first one listed goes.
    const std::string name = *std::ranges::find_if(names, [&](const auto& each) { return each.starts_with(prefix); });
    const std::string content = *Files::Read(m_server.Folder() + "/" + name);
    Files::Remove(m_server.Folder() + "/" + name);
    // The returned function holds the fixture's address, so call it within the same test.
    return [this, name, content] { m_server.Put(name, content); };
  }

  /// One run of the client in a process of its own, in which the player agrees to everything. It leaves its outcome in
  /// a file, the keys of the questions that it was asked in another, and in a third how many KiB its memory grew by at
  /// most. `prepare` runs first in that process; when it fails, the outcome is "unprepared".
  static pid_t Launch(bool (*prepare)() = nullptr) {
    // An old outcome has to go before the fork. Otherwise a child killed early would seem to have
    // ended like the run before it, where Outcome should say "killed".
    Files::Remove(ScratchFolder() + "/outcome");
    const pid_t child = fork();
    // The parent returns at once, while the client still runs. Pass the pid to Outcome, which
    // waits for the end of the child.
    if (child != 0) return child;
    if (prepare && !prepare()) {
      Files::Write(ScratchFolder() + "/outcome", "unprepared");
      _exit(0);
    }
    // Measured right before the boot, so that the growth leaves out what the test process held
    // when it forked.
    const int64_t rss = ResidentKibFromNowOn();
    Boot();
    int questions = 0;
    std::string keys;
    // Ends with the game started, which gives an empty question, or after three answers. "after 3
    // questions" thus marks a client that keeps asking: its third question is answered, but what
    // follows is not awaited.
    for (std::string question; questions < 3 && !(question = NextQuestion()).empty(); ++questions) {
      keys += KeyOf(question) + " ";
      Click("Buttons/Ok");
    }
    Files::Write(ScratchFolder() + "/questions", keys);
    Files::Write(ScratchFolder() + "/growth", std::to_string(PeakKib() - rss));
    // Written last, so an outcome on disk means that the two other files belong to the same run.
    // After a kill they may still be those of an earlier run.
    Files::Write(ScratchFolder() + "/outcome", fmt::format("{} at {} after {} questions", Started() ? Editions() : "-",
                                                           App::AppVersion::Get().GetVerText(), questions));
    // Leaves without running destructors: the fixture's server and log are the parent's to end,
    // and the child must not go on into the rest of the test.
    _exit(0);
  }

  static std::string KeyOf(const std::string& question) {
    for (const char* key : {"CheckNetwork", "NeedDownload"}) {
      const std::string text = App::AppLanguage::Instance().Get(key);
      // The question about a download has its size filled in where the text has {0}, so only the
      // part after the placeholder is compared. A question that fits neither key is returned whole
      // and shows up in the failed expectation.
      if (question == text || question.ends_with(text.substr(text.find("{0}") + 3))) return key;
    }
    return question;
  }

  static std::string Outcome(pid_t child) {
    // Also reaps the child. Only after this is it certain that no process still writes to the data
    // folder.
    waitpid(child, nullptr, 0);
    return Files::Read(ScratchFolder() + "/outcome").value_or("killed");
  }

  // Must stay above m_base, which is built from the server's address; members are initialised in
  // the order of their declaration.
  Server m_server;
  const std::string m_base;
  LogCapture m_log;

 public:
  // Public, like the members below, because the functions of kBadPublishes stand outside the
  // fixture and reach it through a reference.
  void Put(const std::string& name, std::string_view content) const { m_server.Put(name, content); }
  std::string Served(const std::string& name) const { return *Files::Read(m_server.Folder() + "/" + name); }

  /// The most that the memory of the last run grew by, in KiB.
  static int64_t Growth() { return Engine::Parse<int64_t>(Files::Read(ScratchFolder() + "/growth").value_or("-1")); }

  /// The keys of the questions of the last run, each followed by a space.
  static std::string Questions() { return Files::Read(ScratchFolder() + "/questions").value_or(""); }

  static std::string Installed() { return Engine::Application::PersistentDataPath() + "/Bundles"; }

  std::string ServedManifestName() const {
    return nlohmann::json::parse(*Files::Read(m_server.Folder() + "/version.json"))["googlePlay"]["manifests"][0];
  }

  /// Serves, in the place of the served manifest, its text as `spoil` leaves it, with a side file that matches.
  void Republish(const std::function<void(std::string&)>& spoil) const {
    const std::string old_name = ServedManifestName();
    std::string text = *Files::Read(m_server.Folder() + "/" + old_name);
    spoil(text);
    // Name, size and checksum are made to fit the spoiled text. The client's checks of the
    // download then pass, and a refusal must come from what the manifest says.
    const uint32_t crc = Ostrel::CRC32::Of(text);
    const std::string name = fmt::format("main_{}", crc);
    const std::string side = *Files::Read(m_server.Folder() + "/" + old_name + ".version");
    m_server.Put(name, text);
    // The side file reads "version,size,crc". Only the part before the first comma is kept, so the
    // version number stays as published.
    m_server.Put(name + ".version", fmt::format("{},{},{}", side.substr(0, side.find(',')), text.size(), crc));
    // The document changes last, when both files that it will point to are already served.
    EditDocument([&](nlohmann::json& channel) { channel["manifests"] = {name}; });
  }

  void EditDocument(const std::function<void(nlohmann::json&)>& edit) const {
    nlohmann::json document = nlohmann::json::parse(*Files::Read(m_server.Folder() + "/version.json"));
    edit(document["googlePlay"]);
    m_server.Put("version.json", document.dump());
  }
};

TEST_F(OnlineBoot, EveryFailureOnTheWayOffersAnotherTry) {
  Boot();
  EXPECT_TRUE(Asks("CheckNetwork")) << "no version document";
  // Valid JSON, but without any of the fields that the client needs.
  m_server.Put("version.json", "{}");
  Click("Buttons/Ok");
  EXPECT_TRUE(Asks("CheckNetwork")) << "a broken one";

  Publish("1");
  const auto restore_manifest = Withdraw("main_");
  // Both files are missing from the start, yet the bundle's absence shows only after the manifest
  // is back: the manifest comes first.
  const auto restore_bundle = Withdraw("assets_c_");
  Click("Buttons/Ok");
  EXPECT_TRUE(Asks("CheckNetwork")) << "no manifest";
  restore_manifest();
  Step();
  Click("Buttons/Ok");
  EXPECT_TRUE(NextQuestion().starts_with("29")) << "three bundles of 98 KB";
  Click("Buttons/Ok");
  // A and B were kept from the first attempt, so the question falls from about 293 KB to about 98
  // KB.
  EXPECT_TRUE(NextQuestion().starts_with("9")) << "only the one that failed";
  // Two of three equal bundles are there, which is about 0.67; a bar that started anew would be
  // below 0.6.
  EXPECT_GT(GameObject::Find("Progress")->GetComponent<Engine::Image>()->fillAmount, 0.6f);
  // The new version is stored only once its content is complete; below, after the last bundle, it
  // is 1.
  EXPECT_FALSE(Engine::Preferences::HasKey("versionE"));

  restore_bundle();
  Step();
  Click("Buttons/Ok");
  EXPECT_EQ(NextQuestion(), "");
  EXPECT_EQ(Editions(), "111");
  EXPECT_EQ(Engine::Preferences::GetInt("versionE"), 1);
  EXPECT_EQ(*App::loginIP, std::vector<std::string>{"login"});
}

TEST_F(OnlineBoot, AnotherBuildIsSentToTheStoreAndStaysThere) {
  // The application is build 1.1, so a differing second number asks for a new application and not
  // for a download.
  Publish("1", "1.2.0.0.0");
  Boot();
  EXPECT_TRUE(Asks("NeedDownLoadNew"));
  Click("Buttons/Ok");
  EXPECT_EQ(Phone::opened, "https://store/game");
  // Going to the store does not let the player into the game: the same question is back.
  EXPECT_TRUE(Asks("NeedDownLoadNew"));
  Click("ExitBtn");
  EXPECT_FALSE(Asking());
}

TEST_F(OnlineBoot, ARunKilledAnywhereInAnUpdateIsCompletedByTheNext) {
  Publish("1");
  ASSERT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 1 questions");
  EXPECT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 0 questions");

  const std::string data = Engine::Application::PersistentDataPath();
  const std::string before = ScratchFolder() + "/before";
  // A complete installation of edition 1, from which every kill below starts.
  std::filesystem::copy(data, before, std::filesystem::copy_options::recursive);
  Publish("2");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Outcome(Launch()), "222 at 1.1.0.0.2 after 1 questions");
  // The length of one whole update, by which the kills are spread. If it took 1.6 seconds, they
  // would come 0.1 seconds apart, from 0 to 1.5.
  const auto duration = std::chrono::steady_clock::now() - start;

  constexpr int kKills = 16;
  for (int point = 0; point < kKills; ++point) {
    Files::RemoveFolder(data);
    Files::RemoveFolder(Engine::Application::TemporaryCachePath());
    std::filesystem::copy(before, data, std::filesystem::copy_options::recursive);
    const pid_t child = Launch();
    std::this_thread::sleep_for(duration * point / kKills);
    // SIGKILL cannot be caught, so the client gets no chance to tidy up, just as when the system
    // ends it.
    kill(child, SIGKILL);
    // Its text does not matter; the call waits until the killed client is gone, so that two
    // clients never share the folder.
    Outcome(child);
    const std::string outcome = Outcome(Launch());
    // The number of questions is left open: it depends on whether the killed run had already
    // fetched the bundles.
    EXPECT_TRUE(outcome.starts_with("222 at 1.1.0.0.2")) << outcome << " after a kill at point " << point;
  }
}

/// The content server answers some files as a careless or hostile one would.
class UpdateFromAFaultyServer : public OnlineBoot {
 protected:
  UpdateFromAFaultyServer() : OnlineBoot("hostile", "told/") {
    // Short limits, so that a server that stalls or drips is given up quickly. They are set in the
    // parent, and each forked client inherits them.
    Ostrel::Download::StallTimeout = 1;
    Ostrel::Download::LowSpeedLimit = 1000;
    Ostrel::Download::LowSpeedWindow = 0.3;
  }

  /// The largest of the files that the client has written, in its data folder and its cache.
  static uint64_t LargestFileWritten() {
    uint64_t largest = 0;
    // The cache counts too, so an oversized download is found even if it was never moved to the
    // data folder. Both folders have to exist, or the iterator throws.
    for (const std::string& folder :
         {Engine::Application::PersistentDataPath(), Engine::Application::TemporaryCachePath()}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) largest = std::max<uint64_t>(largest, entry.file_size());
      }
    }
    return largest;
  }

  uint64_t LargestFilePublished() const {
    uint64_t largest = 0;
    for (const std::string& name : Files::List(m_server.Folder())) {
      largest = std::max(largest, *Files::Size(m_server.Folder() + "/" + name));
    }
    return largest;
  }
};

/// Whatever one file does, the player sees the dialog that offers another try, the data folder holds no more than
/// what was published and no version without its content, and the next start against a good server completes.
TEST_F(UpdateFromAFaultyServer, FailsCleanlyAndTheNextStartHeals) {
  Publish("1");
  // No download may leave a larger file than this, which catches the endless, huge and long
  // answers.
  const uint64_t published = LargestFilePublished();
  struct Case {
    const char* pattern;
    const char* fault;
    const char* questions;
    const char* outcome;
  };
  // Faults in the manifest or its side file end in CheckNetwork, since no download can be offered
  // yet; faults in a bundle end in NeedDownload. In the last row the redirect is followed and the
  // update completes.
  const Case cases[] = {
      {"main_*.version", "endless", "CheckNetwork CheckNetwork CheckNetwork ", "- at 1.1.0.0.0 after 3 questions"},
      {"main_*[0-9]", "huge", "CheckNetwork CheckNetwork CheckNetwork ", "- at 1.1.0.0.0 after 3 questions"},
      {"main_*", "redirect-loop", "CheckNetwork CheckNetwork CheckNetwork ", "- at 1.1.0.0.0 after 3 questions"},
      {"assets_a_*", "endless", "NeedDownload NeedDownload NeedDownload ", "- at 1.1.0.0.0 after 3 questions"},
      {"assets_b_*", "drip", "NeedDownload NeedDownload NeedDownload ", "- at 1.1.0.0.0 after 3 questions"},
      {"assets_c_*", "corrupt", "NeedDownload NeedDownload NeedDownload ", "- at 1.1.0.0.0 after 3 questions"},
      {"assets_a_*", "long", "NeedDownload NeedDownload NeedDownload ", "- at 1.1.0.0.0 after 3 questions"},
      {"*", "redirect-port", "NeedDownload ", "111 at 1.1.0.0.1 after 1 questions"},
  };
  for (const auto& [pattern, fault, questions, outcome] : cases) {
    const std::string label = std::string(pattern) + " " + fault;
    // Without data and cache each row begins like a fresh installation, so nothing that an earlier
    // row fetched can hide a fault.
    Files::RemoveFolder(Engine::Application::PersistentDataPath());
    Files::RemoveFolder(Engine::Application::TemporaryCachePath());
    m_server.Tell(pattern, fault);
    EXPECT_EQ(Outcome(Launch()), outcome) << label;
    EXPECT_EQ(Files::Read(ScratchFolder() + "/questions"), questions) << label;
    EXPECT_LE(LargestFileWritten(), published) << label;

    m_server.Heal();
    // A row that already completed has nothing left to fetch. After the others the healthy
    // server's content is offered once, as one question.
    const int left = std::string_view(outcome).starts_with("111") ? 0 : 1;
    EXPECT_EQ(Outcome(Launch()), fmt::format("111 at 1.1.0.0.1 after {} questions", left)) << label;
  }
}

/// What a power cut, a cleaner or another app may leave of a file. `Cleaned` removes a manifest together with its side
/// file; `Link` puts a link in its place to a file of the same length elsewhere.
enum class Damage { Empty, Half, Folder, ZeroedEnd, Removed, Cleaned, Link };

void Spoil(const std::string& path, Damage damage) {
  // Read before anything is removed, since Half, Folder and Link all need the old content or its
  // length. The file has to exist.
  std::string bytes = *Files::Read(path);
  switch (damage) {
    case Damage::Cleaned:
      Files::Remove(path + ".version");
      [[fallthrough]];
    case Damage::Removed:
      Files::Remove(path);
      return;
    case Damage::Link: {
      const std::string target = ScratchFolder() + "/linked_" + std::string(Files::Name(path));
      // Zeros of the same length: a check that looks at the size alone and follows the link would
      // accept them.
      Files::Write(target, std::string(bytes.size(), '\0'));
      Files::Remove(path);
      std::filesystem::create_symlink(target, path);
      return;
    }
    case Damage::Empty:
      bytes.clear();
      break;
    case Damage::Half:
      bytes.resize(bytes.size() / 2);
      break;
    case Damage::ZeroedEnd:
      // The length stays the same and the first half stays readable, so a check of the size does
      // not notice.
      std::fill(bytes.begin() + static_cast<ptrdiff_t>(bytes.size() / 2), bytes.end(), '\0');
      break;
    case Damage::Folder:
      Files::Remove(path);
      // The path itself becomes a folder, with the old bytes in a file inside it.
      Files::Write(path + "/inside", bytes);
      return;
  }
  Files::Write(path, bytes);
}

/// The data folder of this process alone becomes read-only, as it is for a player whose storage fails; false where
/// the test lacks the right to mount.
bool DataFolderReadOnly() {
  const std::string data = Engine::Application::PersistentDataPath();
  // The order matters. The process first gets mounts of its own, then cuts them off from the
  // parent's, so that nothing below reaches the machine. Only a mount point can be made read-only,
  // hence the bind of the folder onto itself before the remount. The first step that fails ends
  // the chain.
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(data.c_str(), data.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
         mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MS_REC, nullptr) == 0;
}

/// Files only, and an installed manifest only beside a side file that it matches.
testing::AssertionResult Consistent(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // symlink_status does not follow links, so a link left in the folder fails here even when its
    // target is a regular file.
    if (!std::filesystem::is_regular_file(entry.symlink_status())) {
      return testing::AssertionFailure() << entry.path() << " is no file";
    }
  }
  const auto side = Ostrel::ManifestVersionFile::LoadStrict(folder + "/main.version");
  // A side file that does not parse counts as a mismatch, just like one whose checksum differs
  // from that of main.
  if (Files::Exists(folder + "/main.version") && (!side || !Ostrel::Utility::HasCRC32(folder + "/main", side->crc))) {
    return testing::AssertionFailure() << "main does not match its side file";
  }
  return testing::AssertionSuccess();
}

/// Whatever happens to the data folder after a complete start, the next start either has the whole content or asks
/// the player as the boot does, leaves nothing damaged behind, and the start after it against a good server heals.
TEST_F(UpdateFromAFaultyServer, ADamagedDeviceStartsOrAsksAndTheNextStartHeals) {
  Publish("1");
  ASSERT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 1 questions");
  const std::string data = Engine::Application::PersistentDataPath();
  const std::string complete = ScratchFolder() + "/complete";
  std::filesystem::copy(data, complete, std::filesystem::copy_options::recursive);

  constexpr const char* kWhole = "111 at 1.1.0.0.1 after 0 questions";
  constexpr const char* kDownloads = "111 at 1.1.0.0.1 after 1 questions";
  constexpr const char* kUnreachable = "- at 1.1.0.0.0 after 3 questions";
  struct Case {
    const char* file;  // in the download data folder, by its name or by a start that ends in "_"; none: read-only
    Damage damage;
    const char* version_fault;  // of the server's version document
    const char* outcome;
  };
  // With the server up, a damaged manifest is fetched again without a question, while a bundle
  // that is cut, replaced by a folder or linked has to be downloaded with one. With the document
  // answering 503, a damaged manifest leaves version 1.1.0.0.0; the read-only folder still holds a
  // good one, so there the version stays 1.1.0.0.1.
  const Case cases[] = {
      {"main.version", Damage::Empty, "ok", kWhole},
      {"main.version", Damage::Half, "ok", kWhole},
      {"main.version", Damage::Folder, "ok", kWhole},
      {"main", Damage::Empty, "ok", kWhole},
      {"main", Damage::Half, "ok", kWhole},
      {"main", Damage::Folder, "ok", kWhole},
      {"main", Damage::Cleaned, "ok", kWhole},
      {"main.version", Damage::Removed, "ok", kWhole},
      {"main", Damage::Half, "503", kUnreachable},
      {"main.version", Damage::Folder, "503", kUnreachable},
      {"main", Damage::Cleaned, "503", kUnreachable},
      {"assets_b_", Damage::Half, "ok", kDownloads},
      {"assets_b_", Damage::Folder, "ok", kDownloads},
      {"assets_b_", Damage::Link, "ok", kDownloads},
      {"assets_arts_scenes_", Damage::ZeroedEnd, "ok", kWhole},
      {nullptr, Damage::Empty, "ok", kWhole},
      {nullptr, Damage::Empty, "503", "- at 1.1.0.0.1 after 3 questions"},
  };
  for (const auto& [file, damage, version_fault, outcome] : cases) {
    // The damage appears as its place in the enum, counted from 0: "main 1 503" is the manifest
    // cut in half with the version document unavailable.
    const std::string label =
        fmt::format("{} {} {}", file ? file : "read-only", static_cast<int>(damage), version_fault);
    Files::RemoveFolder(data);
    std::filesystem::copy(complete, data, std::filesystem::copy_options::recursive);
    if (file) {
      const auto names = Files::List(Installed());
      const auto found = std::ranges::find_if(names, [&](const std::string& name) {
        // Bundle names go on after the "_", so their start has to do. The others are compared
        // whole, because "main" is also the start of "main.version".
        return std::string_view(file).ends_with('_') ? name.starts_with(file) : name == file;
      });
      ASSERT_NE(found, names.end()) << label;
      Spoil(Installed() + "/" + *found, damage);
    }
    m_server.Tell("version.json", version_fault);
    // A row without a file gets an undamaged folder, which the child makes read-only for itself
    // before it boots.
    const std::string seen = Outcome(Launch(file ? nullptr : &DataFolderReadOnly));
    if (seen == "unprepared") {
      std::cout << "The read-only rows are skipped: they need the right to mount, which root has\n";
      continue;
    }
    EXPECT_EQ(seen, outcome) << label;
    const bool asked = std::string_view(outcome).ends_with("3 questions");
    // Compares pointers, not texts. It works because the rows hold kDownloads itself; a row with
    // the same words written out could miss this branch.
    EXPECT_EQ(Questions(), asked                   ? "CheckNetwork CheckNetwork CheckNetwork "
                           : outcome == kDownloads ? "NeedDownload "
                                                   : "")
        << label;
    EXPECT_TRUE(Consistent(Installed())) << label;

    m_server.Heal();
    EXPECT_EQ(Outcome(Launch()), kWhole) << label;
    EXPECT_TRUE(Consistent(Installed())) << label;
  }
}

/// Replaces the line of `section` that starts with `start`.
void ReplaceLine(std::string& text, const std::string& section, const std::string& start, const std::string& by) {
  // The search begins at the section, since other sections may have lines with the same start.
  // Both the section and such a line have to be there.
  const size_t line = text.find("\n" + start, text.find(section));
  // The line's own newline stays, so an empty replacement leaves an empty line.
  text.replace(line + 1, text.find('\n', line + 1) - line - 1, by);
}

/// The line of the bundle of the folder, as "id,name,crc,size,assets,deps".
std::string BundleLine(const std::string& text, const std::string& folder) {
  const size_t name = text.find("," + folder);
  const size_t line = text.rfind('\n', name) + 1;
  return text.substr(line, text.find('\n', line) - line);
}

/// "id," of the dialog's path, which starts its line in "[Assets]".
std::string DialogId(const std::string& text) {
  const size_t line = text.rfind('\n', text.find(",MessageBox.prefab")) + 1;
  // The + 1 takes the comma along, so a caller can append a bundle's id directly: "12," and "99"
  // give "12,99".
  return text.substr(line, text.find(',', line) - line + 1);
}

/// A ZIP archive of one file of `size` times "1", deflated: about a thousandth of that size.
std::string Bomb(const std::string& name, uint64_t size) {
  z_stream stream{};
  // Negative window bits give a raw deflate stream, without zlib's header and checksum, which is
  // what a ZIP entry holds.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  const std::string ones(1 << 20, '1');
  std::string deflated;
  uint32_t crc = crc32(0, nullptr, 0);
  std::string out(1 << 16, '\0');
  // Feeds the same block of 1 MiB again and again, 1024 times for 1 GiB, so the test itself never
  // holds the inflated content.
  for (uint64_t left = size; left > 0 || stream.avail_in > 0;) {
    if (stream.avail_in == 0) {
      const auto piece = static_cast<uInt>(std::min<uint64_t>(left, ones.size()));
      // The checksum is that of the inflated bytes, as ZIP wants it.
      crc = crc32(crc, reinterpret_cast<const Bytef*>(ones.data()), piece);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ones.data()));
      stream.avail_in = piece;
      left -= piece;
    }
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = static_cast<uInt>(out.size());
      // Z_FINISH goes with the last piece, once nothing is left to hand over, and closes the
      // stream.
      deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
      deflated.append(out.data(), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);

  const auto field = [](std::string& to, uint64_t value, int bytes) {
    // Lowest byte first, as ZIP stores its numbers: 20 in two bytes becomes 14 00 in hex.
    for (int i = 0; i < bytes; ++i) to += static_cast<char>(value >> (8 * i));
  };
  // The local header and the directory entry share the fields from "needs" to "extra"; the entry
  // adds some before and after. Sizes take four bytes here, so this suits files below 4 GiB.
  const auto header = [&](uint32_t signature, bool central) {
    std::string bytes;
    field(bytes, signature, 4);
    if (central) field(bytes, 20, 2);                                         // made by
    for (const uint64_t value : {20, 0, 8, 0, 0x21}) field(bytes, value, 2);  // needs, flags, deflated, time, date
    field(bytes, crc, 4);
    field(bytes, deflated.size(), 4);
    field(bytes, size, 4);
    field(bytes, name.size(), 2);
    field(bytes, 0, 2);  // extra
    if (central) {
      for (int i = 0; i < 3; ++i) field(bytes, 0, 2);  // comment, disk, internal attributes
      field(bytes, 0, 4);                              // external attributes
      // Zero is right because the local header is the first thing in the archive.
      field(bytes, 0, 4);                              // where the local header starts
    }
    return bytes + name;
  };
  std::string archive = header(0x04034b50, false) + deflated;
  const std::string directory = header(0x02014b50, true);
  // Taken before the directory is appended, since the end record has to say where it starts.
  const size_t directory_start = archive.size();
  archive += directory;
  field(archive, 0x06054b50, 4);
  for (int i = 0; i < 2; ++i) field(archive, 0, 2);  // disks
  for (int i = 0; i < 2; ++i) field(archive, 1, 2);  // entries
  field(archive, directory.size(), 4);
  field(archive, directory_start, 4);
  field(archive, 0, 2);  // comment
  return archive;
}

/// A bundle of 1 MB whose one file inflates to 1 GiB.
TEST_F(UpdateFromAFaultyServer, ABundleThatInflatesPastTheBoundIsRefusedInBoundedMemory) {
  Publish("1");
  ASSERT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 1 questions");
  // The growth of an ordinary update, as the measure for the one with the bomb.
  const int64_t usual = Growth();

  Publish("2");
  const std::string bomb = Bomb("Assets/A/edition.txt", uint64_t{1} << 30);
  Republish([&](std::string& text) {
    const std::string line = BundleLine(text, "assets_a_");
    const auto fields = Engine::Split(line, ',');
    // Keeps the name that the manifest already has for the bundle, so only its checksum and size
    // need new values. With these right, the download is accepted and the refusal has to come from
    // unpacking.
    m_server.Put(std::string(fields[1]), bomb);
    ReplaceLine(text, "[Bundles]", line,
                fmt::format("{},{},{},{},{},{}", fields[0], fields[1], Ostrel::CRC32::Of(bomb), bomb.size(), fields[4],
                            fields[5]));
  });
  // Only A is unreadable; B and C are of the new edition, and the update as a whole counts as
  // done.
  EXPECT_EQ(Outcome(Launch()), "?22 at 1.1.0.0.2 after 1 questions");
  // The shift turns bytes into KiB. Unpacking may cost at most one entry of the permitted size
  // beyond a usual run.
  EXPECT_LT(Growth(), usual + static_cast<int64_t>(Engine::Archive::MaxEntrySize >> 10));
}

struct BadPublish {
  const char* name;
  void (*spoil)(const OnlineBoot& boot);
};

class BadPublishes : public OnlineBoot, public testing::WithParamInterface<BadPublish> {};

// The installed manifest and its side file are called main and main.version in the folder that
// also takes the bundles, so a bundle of such a name would collide with them.
void RenameBundleOfA(const OnlineBoot& boot, const std::string& name) {
  boot.Republish([&](std::string& text) {
    const std::string line = BundleLine(text, "assets_a_");
    const auto fields = Engine::Split(line, ',');
    ReplaceLine(text, "[Bundles]", line,
                fmt::format("{},{},{},{},{},{}", fields[0], name, fields[2], fields[3], fields[4], fields[5]));
  });
}

const BadPublish kBadPublishes[] = {
    {"UnknownBundleIds",
     [](const OnlineBoot& boot) {
       // Points the dialog at bundle 99, which is meant to be absent from [Bundles].
       boot.Republish([](std::string& text) { ReplaceLine(text, "[Assets]", DialogId(text), DialogId(text) + "99"); });
     }},
    {"TwoBundlesOfOneName",
     [](const OnlineBoot& boot) {
       boot.Republish([](std::string& text) {
         const std::string line = BundleLine(text, "assets_a_");
         const size_t groups = text.find("[Groups]");
         // Starting at groups - 2 passes over the newline just before "[Groups]", so the copy
         // lands within the section above. It differs from the original only in its id, which
         // becomes 9.
         text.insert(text.rfind('\n', groups - 2) + 1, "9" + line.substr(line.find(',')) + "\n");
       });
     }},
    {"ABundleNamedMain", [](const OnlineBoot& boot) { RenameBundleOfA(boot, "main"); }},
    {"ABundleNamedMainVersion", [](const OnlineBoot& boot) { RenameBundleOfA(boot, "main.version"); }},
    {"TheDialogUnlisted",
     [](const OnlineBoot& boot) {
       boot.Republish([](std::string& text) { ReplaceLine(text, "[Assets]", DialogId(text), ""); });
     }},
    {"TheDialogMovedToABundleToDownload",
     [](const OnlineBoot& boot) {
       boot.Republish([](std::string& text) {
         const std::string bundle = BundleLine(text, "assets_a_");
         // The dialog that asks for the download would then itself have to be downloaded first.
         ReplaceLine(text, "[Assets]", DialogId(text), DialogId(text) + bundle.substr(0, bundle.find(',')));
       });
     }},
    {"NoManifestListed",
     [](const OnlineBoot& boot) { boot.EditDocument([](nlohmann::json& channel) { channel["manifests"] = {}; }); }},
    {"SideFileVersionAbc",
     [](const OnlineBoot& boot) {
       const std::string side = boot.ServedManifestName() + ".version";
       // Only the version is replaced; size and checksum still match the manifest, so the number
       // alone must cause the refusal.
       boot.Put(side, "abc" + boot.Served(side).substr(boot.Served(side).find(',')));
     }},
    {"SideFileVersionNegative",
     [](const OnlineBoot& boot) {
       const std::string side = boot.ServedManifestName() + ".version";
       boot.Put(side, "-5" + boot.Served(side).substr(boot.Served(side).find(',')));
     }},
};

TEST_P(BadPublishes, AreRefusedWithTheDialogAndTheNextStartAgainstTheMendedServerHeals) {
  Publish("1");
  GetParam().spoil(*this);
  EXPECT_EQ(Outcome(Launch()), "- at 1.1.0.0.0 after 3 questions");
  // CheckNetwork and never NeedDownload: the manifest is refused before any bundle is offered.
  EXPECT_EQ(Questions(), "CheckNetwork CheckNetwork CheckNetwork ");
  EXPECT_EQ(Files::List(Installed()), std::vector<std::string>{}) << "nothing installed, nothing downloaded";

  // Writes the version document anew, so that it no longer points to the spoiled manifest.
  Publish("1");
  EXPECT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 1 questions");
  EXPECT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 0 questions");
}

INSTANTIATE_TEST_SUITE_P(Server, BadPublishes, testing::ValuesIn(kBadPublishes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineBoot, ADownloadedBundleDamagedOnTheDeviceIsDeletedWhenItFailsAndFetchedAgain) {
  Publish("1");
  ASSERT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 1 questions");
  const auto names = Files::List(Installed());
  const auto a = std::ranges::find_if(names, [](const auto& name) { return name.starts_with("assets_a_"); });
  ASSERT_NE(a, names.end());
  const std::string path = Installed() + "/" + *a;
  std::string bytes = *Files::Read(path);
  // The length is unchanged, so the next start does not notice and asks nothing; the damage shows
  // only when the bundle is loaded.
  std::fill(bytes.end() - 200, bytes.end(), '\0');
  Files::Write(path, bytes);

  EXPECT_EQ(Outcome(Launch()), "?11 at 1.1.0.0.1 after 0 questions");
  // Deleting the file is what heals: the start after this one finds it missing and downloads it
  // again, with one question.
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_EQ(Outcome(Launch()), "111 at 1.1.0.0.1 after 1 questions");
  EXPECT_TRUE(Files::Exists(path));
}

}  // namespace
