// `--screenshot` saves the last frame drawn, however the run ends and whether or not it has a window, where a window
// shows each frame only once the next has run its scripts.
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "support/child_process.h"
#include "support/test_support.h"
#include "support/virtual_display.h"

namespace {

using namespace Testing;

/// Clears to another colour in each tick, and says which tick it is. With QUIT_AT_TICK it quits in that tick.
constexpr std::string_view kScript = R"lua(
local Engine = Host.Engine
local camera = Engine.GameObject("Camera"):AddComponent(typeof(Engine.Camera))
local ticks, quit_at = 0, tonumber(os.getenv("QUIT_AT_TICK"))
function GameInit() end
function GameStart() end
function GameDispose() end
function GameTick()
  ticks = ticks + 1
  camera.backgroundColor = Engine.Color(ticks / 255, 0, 1, 1)
  io.stdout:write(ticks, "\n"):flush()
  if ticks == quit_at then Engine.Application.Quit(0) end
end
)lua";

struct Ending {
  const char* name;
  bool window;
  std::optional<int> quit_at_tick;  // else the frame limit ends the run
};

class Screenshot : public testing::TestWithParam<Ending> {};

TEST_P(Screenshot, IsTheLastFrame) {
  const Ending& ending = GetParam();
  std::optional<VirtualDisplay> display;
  if (ending.window) display.emplace(320, 180);
  const std::string script = ScratchFolder() + "/colours.lua";
  const std::string picture = ScratchFolder() + "/last.png";
  Engine::Files::Write(script, std::string(kScript));
  if (ending.quit_at_tick) setenv("QUIT_AT_TICK", std::to_string(*ending.quit_at_tick).c_str(), 1);

  std::vector<std::string> command{BuildFolder() + "/marchland",
                                   "--data",
                                   ScratchFolder() + "/data",
                                   "--script",
                                   script,
                                   "--fixed-step",
                                   "0.02",
                                   "--frames",
                                   "40",
                                   "--screenshot",
                                   picture};
  if (!ending.window) command.emplace_back("--headless");
  ChildProcess program(command);
  int ticks = 0;
  while (const std::optional<std::string> line = program.ReadLine()) ticks = std::stoi(*line);
  ASSERT_EQ(program.Wait(), 0);
  ASSERT_GT(ticks, 2) << "the script hardly ran";
  EXPECT_EQ(ticks, ending.quit_at_tick.value_or(ticks));

  const Engine::Bitmap shot = Engine::Bitmap::Decode(Engine::Files::Read(picture).value());
  EXPECT_EQ(shot.Get(shot.width / 2, shot.height / 2), (Engine::Color32{static_cast<uint8_t>(ticks), 0, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Ends, Screenshot,
                         testing::Values(Ending{"WindowAtTheFrameLimit", true, {}}, Ending{"WindowAtQuit", true, 5},
                                         Ending{"OffScreenAtTheFrameLimit", false, {}},
                                         Ending{"OffScreenAtQuit", false, 5}),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

}  // namespace
