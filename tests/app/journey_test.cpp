// The real program, from a nearly empty package to its end. The test answers the update's question from outside;
// journey.lua then plays the game from inside, and stops at each stage for the test to look at the display.
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "support/test_server.h"
#include "support/virtual_display.h"

namespace {

using Engine::Bitmap;
using Engine::Color32;
using namespace Testing;

// Few pixels and few frames keep drawing in software cheap.
constexpr int kWidth = 400;
constexpr int kHeight = 225;
// Text rather than a number, because it is handed to the program as a command-line argument.
constexpr const char* kSecondsPerFrame = "0.1";
// Under any limit of frames, a logged error makes the exit status 1.
constexpr const char* kUnreachedFrameLimit = "2000000000";

// The colour tests compare channels as ratios, so shading matters little: (100, 120, 80) is green,
// as 120 exceeds both 105 and 104. The comparisons are strict, so black, an undrawn pixel, passes
// none of them.
bool Green(Color32 c) { return c.g > c.r * 1.05 && c.g > c.b * 1.3; }
bool Blue(Color32 c) { return c.b > c.r * 1.5 && c.b > c.g * 1.1; }
bool Red(Color32 c) { return c.r > c.g * 1.8 && c.r > c.b * 1.8; }
bool Purple(Color32 c) { return c.r > c.g && c.b > c.g; }
// The last condition keeps white out: 255 is not below 255 - 15, while (240, 220, 190) passes.
bool Parchment(Color32 c) { return c.r > 230 && c.g > 210 && c.b > 160 && c.b < c.r - 15; }
// Bright and nearly grey: the darkest channel lies above 140 and the spread stays below 30.
bool Stone(Color32 c) {
  const auto [least, most] = std::minmax({c.r, c.g, c.b});
  return least > 140 && most - least < 30;
}

/// Pixels from the top left.
struct Area {
  int x, y, width, height;
};

/// Something to be seen: a colour that fills at least so much of an area.
struct Landmark {
  std::string_view name;
  bool (*colour)(Color32);
  Area area;
  // Compared with a percentage that is rounded down.
  int least_percent;
};

struct Stage {
  std::string_view name;
  std::vector<Landmark> landmarks;
};

// Serves both to recognise the question and to aim the click, which lands at 210 + 28, 137 + 8.
constexpr Area kDownloadButton{210, 137, 56, 16};
constexpr Area kPaving{120, 165, 160, 55};

// No picture may satisfy two stages at once, or ShowsOnly rejects it. Battle and victory share the
// paving, so the panel has to be absent in battle, and the cape, the ogre or Strike has to fall
// short in victory.
const Stage kStages[] = {
    {"question",
     {{"the dialog", Parchment, {115, 75, 170, 55}, 60},
      {"Download", Green, kDownloadButton, 40},
      {"Exit", Red, {133, 137, 56, 16}, 40}}},
    {"map",
     {{"the forest", Green, {0, 20, 200, 40}, 60},
      {"the river", Blue, {360, 30, 40, 35}, 40},
      {"the capital's roofs", Blue, {160, 115, 35, 30}, 20}}},
    {"march",
     {{"the king's army", Blue, {70, 88, 70, 32}, 10},
      {"the grass between them", Green, {180, 88, 40, 32}, 80},
      {"the rebels", Red, {260, 88, 70, 32}, 10},
      {"the riders", Blue, {70, 140, 70, 45}, 5}}},
    {"fight",
     {{"the king's archers", Blue, {45, 72, 80, 60}, 10},
      {"the rebels' front", Red, {190, 72, 50, 60}, 5},
      {"the rebels' archers", Red, {280, 72, 75, 60}, 11}}},
    {"city",
     {{"the keep's roof", Blue, {178, 27, 45, 22}, 50},
      {"the inn's roof", Red, {258, 40, 40, 22}, 40},
      {"the square", Stone, {160, 115, 80, 40}, 25}}},
    {"battle",
     {{"the paving", Purple, kPaving, 15},
      {"the knight's cape", Red, {185, 135, 20, 30}, 15},
      {"the ogre", Green, {230, 70, 45, 70}, 25},
      {"Strike", Red, {336, 192, 52, 16}, 30}}},
    {"victory", {{"the paving", Purple, kPaving, 15}, {"the panel", Parchment, {130, 42, 140, 40}, 35}}},
};

// The area must not be empty, since its size is the divisor, and must lie within the display.
int PercentOf(const Landmark& landmark, const Bitmap& picture) {
  const Area& area = landmark.area;
  int count = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    // Areas count rows from the top but the bitmap from the bottom, so y = 0 reads row 224. Each
    // match adds 1.
    for (int x = area.x; x < area.x + area.width; ++x) count += landmark.colour(picture.Get(x, kHeight - 1 - y));
  }
  // Multiplying first keeps the integer division useful: 5610 of the dialog's 9350 pixels give 60,
  // and 5609 give 59.
  return 100 * count / (area.width * area.height);
}

/// Whether the picture has all the landmarks of that stage, and of no other.
testing::AssertionResult ShowsOnly(std::string_view name, const Bitmap& picture) {
  // The name must be spelled as in kStages, because only its entry there makes its landmarks
  // required. Going through the whole table also catches a leftover of another stage.
  for (const Stage& stage : kStages) {
    const auto missing = std::ranges::find_if(
        stage.landmarks, [&](const Landmark& mark) { return PercentOf(mark, picture) < mark.least_percent; });
    const bool shown = missing == stage.landmarks.end();
    if (shown && stage.name != name) return testing::AssertionFailure() << "it shows the " << stage.name;
    if (!shown && stage.name == name) {
      return testing::AssertionFailure() << missing->name << " fills " << PercentOf(*missing, picture) << "%";
    }
  }
  return testing::AssertionSuccess();
}

/// The program and the display work in their own time.
bool Eventually(Engine::FunctionRef<bool()> done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The condition is tried before the clock is read, so it gets one more try after the last sleep.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

int PackSample(std::vector<std::string> command) {
  command.insert(command.begin(), BuildFolder() + "/marchland-pack");
  // Throws when the list of folders cannot be read, which fails the test before anything is
  // packed.
  const std::string folders = Engine::Files::Read(BuildFolder() + "/sample/content-folders.txt").value();
  for (const std::string_view folder : Engine::Split(folders, '\n')) {
    // Splitting at line ends can leave an empty piece, which must not become an argument.
    if (!folder.empty()) command.emplace_back(folder);
  }
  return ChildProcess(command).Wait();
}

class Journey : public testing::Test {
 protected:
  void SetUp() override {
    const std::string& url = m_server.Url();
    // The package gets only the boot content and the address of the version document; the rest has
    // to come from the server folder filled next.
    ASSERT_EQ(PackSample({"app", "--boot-only", "--version-url", url + "version.json", "--out", m_app}), 0);
    ASSERT_EQ(PackSample({"server", "--login-server", "127.0.0.1:9001", "--url", url, "--out", m_server.Folder()}), 0);
    setenv("PLAYER_SCRIPT", (SourceFolder() + "/tests/support/player.lua").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SAMPLE_VIEW");
  }

  ChildProcess Launch() const {
    return ChildProcess({BuildFolder() + "/marchland", "--app", m_app, "--data", ScratchFolder() + "/data", "--script",
                         SourceFolder() + "/tests/app/journey.lua", "--fixed-step", kSecondsPerFrame, "--frames",
                         kUnreachedFrameLimit, "--seed", "1"});
  }

  /// A window that has not drawn yet may still be replaced by another.
  void FitWindowToDisplay() const {
    // A black corner pixel counts as not drawn. A failed assertion leaves only this method, so the
    // caller has to check for it.
    ASSERT_TRUE(Eventually([&] { return m_display.Picture().Get(0, 0) != Color32{0, 0, 0}; })) << "nothing is drawn";
    // With the window at the origin and as large as the display, the areas hold for pictures and
    // clicks alike.
    m_display.Operate(fmt::format("search --name Marchland windowsize {} {} windowmove 0 0", kWidth, kHeight));
  }

  void Click(const Area& area) const {
    m_display.Operate(fmt::format("mousemove {} {} click 1", area.x + area.width / 2, area.y + area.height / 2));
  }

  /// A wrong picture is kept in the build folder.
  testing::AssertionResult ComesToShow(std::string_view stage) const {
    if (Eventually([&] { return static_cast<bool>(ShowsOnly(stage, m_display.Picture())); })) {
      return testing::AssertionSuccess();
    }
    // The saved file and the verdict come from this one picture, so the message fits the file. A
    // stage that appears just after the deadline still passes.
    const Bitmap picture = m_display.Picture();
    const std::string path = fmt::format("{}/journey-{}.png", BuildFolder(), stage);
    Engine::Files::Write(path, picture.EncodePng());
    return ShowsOnly(stage, picture) << " in " << path;
  }

 private:
  std::string m_app = ScratchFolder() + "/app";
  Server m_server{"nginx"};
  VirtualDisplay m_display{kWidth, kHeight};
};

TEST_F(Journey, LeadsFromAnEmptyPackageThroughTheGameAndOut) {
  // Being a local, the process object is destroyed before the fixture's server and display.
  ChildProcess game = Launch();
  ASSERT_NO_FATAL_FAILURE(FitWindowToDisplay());
  ASSERT_TRUE(ComesToShow("question"));
  Click(kDownloadButton);

  for (const char* stage : {"map", "march", "fight", "city", "battle", "victory", "map"}) {
    // The script names its stage and the test replies only after seeing it, so neither runs ahead.
    // If the output ends early, the substitute text fails the comparison.
    ASSERT_EQ(game.ReadLine().value_or("no further stage"), stage);
    ASSERT_TRUE(ComesToShow(stage));
    game.WriteLine("go on");
  }
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
