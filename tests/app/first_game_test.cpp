// The real programs on the starter game, and on copies of it that cannot start: the one must pack and play with no
// error and show a screen; each other must say why, on the standard error stream, in the client log and to the player.
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/host/lua_manager.h"
#include "pack/outputs.h"
#include "presentation/numbers/emit_manager.h"
#include "support/child_process.h"
#include "support/test_support.h"

namespace {

using namespace Testing;
using Engine::Files::Read;

constexpr int kFrames = 40;
constexpr const char* kSecondsPerFrame = "0.05";
constexpr const char* kNotStarted = "ended before the game's first frame";

struct Outcome {
  int status = -1;
  std::string errors;  // the standard error stream
  std::string log;     // the client log file, empty when there is none
  Engine::Bitmap picture;
};

/// Runs a program to its end, with its standard error stream in a file; answers its status.
int Run(std::vector<std::string> command, const std::string& errors) {
  command.insert(command.begin(), {"/bin/sh", "-c", R"(exec "$@" 2>"$0")", errors});
  return ChildProcess(std::move(command)).Wait();
}

/// The application folder that marchland-pack makes of the starter game.
std::string PackStarter() {
  const std::string app = ScratchFolder() + "/app";
  const std::string errors = ScratchFolder() + "/pack.txt";
  const int status = Run({BuildFolder() + "/marchland-pack", "app", SourceFolder() + "/starter", "--out", app}, errors);
  EXPECT_EQ(status, 0) << Read(errors).value_or("");
  return app;
}

Outcome Play(const std::string& app, int frames = kFrames) {
  const std::string data = ScratchFolder() + "/data";
  const std::string picture = ScratchFolder() + "/screen.png";
  const std::string errors = ScratchFolder() + "/errors.txt";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Outcome outcome;
  outcome.status = Run({BuildFolder() + "/marchland", "--app", app, "--data", data, "--headless", "--frames",
                        std::to_string(frames), "--fixed-step", kSecondsPerFrame, "--screenshot", picture},
                       errors);
  outcome.errors = Read(errors).value_or("");
  outcome.log = Read(data + "/Logs/clientlog.txt").value_or("");
  if (const auto bytes = Read(picture)) outcome.picture = Engine::Bitmap::Decode(*bytes);
  return outcome;
}

/// The share of the picture, from 0 to 1, that its commonest colour covers: 1 for a blank screen.
double CommonestShare(const Engine::Bitmap& picture) {
  std::map<uint32_t, int> counts;
  int commonest = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Engine::Color32 c = picture.Get(x, y);
      commonest = std::max(commonest, ++counts[c.r << 16 | c.g << 8 | c.b]);
    }
  }
  return picture.width > 0 ? double(commonest) / (picture.width * picture.height) : 1;
}

TEST(FirstGame, TheStarterPacksAndPlaysWithNoErrorAndShowsItsScreen) {
  const Outcome outcome = Play(PackStarter());
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  for (const char* label : {"[error]", "[exception]", "[assert]", "[warning]"}) {
    EXPECT_EQ(outcome.errors.find(label), std::string::npos) << outcome.errors;
  }
  EXPECT_NE(outcome.log.find("My First Game is starting"), std::string::npos) << outcome.log;
  ASSERT_GT(outcome.picture.width, 0) << "no screenshot";
  // Sky, lawn, cube, button and text: no colour may cover most of it.
  EXPECT_LT(CommonestShare(outcome.picture), 0.6);
}

// In this process, to press the button as a player would and see what it does.
TEST(FirstGame, TheButtonPaintsTheCubeAndCountsThePresses) {
  Engine::LaunchOptions options = Engine::Application::Options();
  options.app_folder = PackStarter();
  Engine::Application::Configure(options);
  Engine::Screen::SetSize(128, 72);
  Engine::Application::Start();
  ASSERT_TRUE(StepUntil(&Framework::LuaManager::GameStarted));
  Step();
  const auto text = [] { return Engine::GameObject::Find("Hud/Counter")->GetComponent<Engine::Text>()->text; };
  const auto color = [] {
    return Engine::GameObject::Find("Cube")->GetComponent<Engine::MeshRenderer>()->GetMaterial()->MainColor();
  };
  EXPECT_EQ(text(), "Press the button");
  const Engine::Color plain = color();
  const auto button = Engine::GameObject::Find("Hud/Button")->GetComponent<Engine::Button>();
  button->onClick();
  Step();
  EXPECT_EQ(text(), "Painted red, 1 time");
  EXPECT_EQ(Presentation::EmitManager::inst().view->ChildCount(), 1) << "a floating number";
  const Engine::Color red = color();
  EXPECT_GT(red.r, 2 * red.g);
  EXPECT_NE(red, plain);
  button->onClick();
  Step();
  EXPECT_EQ(text(), "Painted green, 2 times");
  EXPECT_GT(color().g, color().r);
}

// Two frames show the boot screen only, which would pass for a game that ran.
TEST(FirstGame, AFrameLimitThatEndsBeforeTheGameStartsSaysSo) {
  const Outcome outcome = Play(PackStarter(), 2);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NE(outcome.errors.find(std::string("[warning] --frames 2 ") + kNotStarted), std::string::npos)
      << outcome.errors;
}

/// A copy of the starter that is broken in one way, and what the program must say of it.
struct Broken {
  const char* name;
  void (*breakIt)(const std::string& app);
  const char* says;
  const char* alsoLogs = nullptr;  // a second failure on the way, on the standard error stream
};

void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }

void Replace(const std::string& path, std::string_view from, std::string_view to) {
  std::string text = Engine::Require(Read(path), path);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " is not in " << path;
  Engine::Files::Write(path, text.replace(at, from.size(), to));
}

/// Writes `app` anew from a copy of the starter with each of `changes` (file, from, to) made, without the packer's
/// checks.
void WritePastTheChecks(const std::string& app,
                        std::initializer_list<std::tuple<const char*, std::string_view, std::string_view>> changes) {
  std::filesystem::remove_all(app);
  const std::string content = ScratchFolder() + "/content";
  std::filesystem::copy(SourceFolder() + "/starter", content, std::filesystem::copy_options::recursive);
  for (const auto& [file, from, to] : changes) Replace(content + "/" + file, from, to);
  Pack::ContentTree tree;
  tree.AddFolder(content);
  Pack::WriteApplication(tree, {.folder = app});
}

// The packer refuses such content, so the packed folder is broken after the packing, or written without its checks.
const Broken kBroken[] = {
    {"NoBootScene", [](const std::string& app) { std::filesystem::remove(app + "/builtin.bundle"); },
     "There is no boot scene"},
    {"StartSceneThatIsNotThere",
     [](const std::string& app) {
       Replace(app + "/Settings/AppVersion.json", "Assets/Scenes/Start.scene", "Assets/Scenes/Strat.scene");
     },
     "The start scene Assets/Scenes/Strat.scene cannot load: the content has no such scene."},
    {"StartSceneLeftOut",
     [](const std::string& app) {
       Replace(app + "/Settings/AppVersion.json", R"("startScene": "Assets/Scenes/Start.scene",)", "");
     },
     "The start scene Assets/Arts/Scenes/StartScene cannot load: the content has no such scene. It is startScene of "
     "Settings/AppVersion.json, or its default where that names none"},
    {"StartSceneThatIsNotSet",
     [](const std::string& app) {
       Replace(app + "/Settings/AppVersion.json", "\"Assets/Scenes/Start.scene\"", "\"\"");
     },
     "No start scene is set."},
    {"StartSceneWithoutGlobals",
     [](const std::string& app) {
       WritePastTheChecks(
           app, {{"Assets/Scenes/Start.scene", R"("components": [{"type": "Globals"}])", R"("components": [])"}});
     },
     "The start scene Assets/Scenes/Start.scene has no Globals."},
    {"UpdateSceneWithMisnamedParts",
     [](const std::string& app) {
       WritePastTheChecks(app, {{"Assets/AppRes/Scenes/Update.scene", R"("name": "Progress",)", R"("name": "Bar",)"},
                                {"Assets/AppRes/Scenes/Update.scene", R"("name": "TipText")", R"("name": "Tips")"}});
     },
     "The update scene Assets/AppRes/Scenes/Update.scene has no Image at Progress, no Text at TipText."},
    // The boot asks only when something fails: here a version request that fails at once, with no network.
    {"DialogWithMisnamedParts",
     [](const std::string& app) {
       WritePastTheChecks(
           app, {{"Settings/AppConfig.json", R"("development": true)", R"("development": false)"},
                 {"Settings/AppVersion.json", R"("type": "AppVersion",)",
                  R"("type": "AppVersion", "versionCDN": "htp://127.0.0.1/version.json",)"},
                 {"Assets/AppRes/UI/Prefabs/MessageBox.prefab", R"("name": "Content")", R"("name": "Contents")"},
                 {"Assets/AppRes/UI/Prefabs/MessageBox.prefab", R"("name": "ExitBtn")", R"("name": "Close")"}});
     },
     "The dialog Assets/AppRes/UI/Prefabs/MessageBox.prefab has no Text at Content, no Button at ExitBtn."},
    // The failure would be shown in the dialog, which is found lacking only then: the plain text says it instead.
    {"StartSceneThatIsNotThereWithAMisnamedDialog",
     [](const std::string& app) {
       WritePastTheChecks(
           app, {{"Settings/AppVersion.json", "Assets/Scenes/Start.scene", "Assets/Scenes/Strat.scene"},
                 {"Assets/AppRes/UI/Prefabs/MessageBox.prefab", R"("name": "Title")", R"("name": "Heading")"}});
     },
     "The start scene Assets/Scenes/Strat.scene cannot load",
     "[error] The dialog cannot be shown: The dialog Assets/AppRes/UI/Prefabs/MessageBox.prefab has no Text at Title."},
};

class CannotStart : public testing::TestWithParam<Broken> {};

TEST_P(CannotStart, SaysWhyOnTheErrorStreamInTheLogAndOnTheScreen) {
  const std::string app = PackStarter();
  GetParam().breakIt(app);
  const Outcome outcome = Play(app);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.errors.find(std::string("[error] The game cannot start. ") + GetParam().says), std::string::npos)
      << outcome.errors;
  EXPECT_NE(outcome.errors.find(kNotStarted), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.log.find(GetParam().says), std::string::npos) << "the client log:\n" << outcome.log;
  if (GetParam().alsoLogs) {
    EXPECT_NE(outcome.errors.find(GetParam().alsoLogs), std::string::npos) << outcome.errors;
  }
  ASSERT_GT(outcome.picture.width, 0) << "no screenshot";
  // A plain message on a plain ground is mostly ground; its letters are what count.
  EXPECT_LT(CommonestShare(outcome.picture), 0.995) << "a blank screen";
}

INSTANTIATE_TEST_SUITE_P(Starter, CannotStart, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
