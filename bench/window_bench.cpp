// An empty frame of the program in a window on a virtual display, against the same frame off screen.

#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "support/bench_support.h"
#include "support/child_process.h"
#include "support/virtual_display.h"

namespace {

using Testing::ChildProcess;

constexpr int kFramesPerRound = 100;
constexpr int kWarmUpFrames = 30;
constexpr const char* kSecondsPerFrame = "0.0166666667";

/// A camera that clears to its background colour, and nothing to draw. After each run of frames that it is told to
/// make, it says "ready" and waits for the next number.
constexpr std::string_view kScript = R"lua(
Host.Engine.GameObject("Camera"):AddComponent(typeof(Host.Engine.Camera))
local left = 0
function GameInit() end
function GameStart() end
function GameDispose() end
function GameTick()
  if left == 0 then
    io.stdout:write("ready\n"):flush()
    left = tonumber(io.stdin:read()) or 0
    if left == 0 then Host.Engine.Application.Quit(0) return end
  end
  left = left - 1
end
)lua";

/// The program running the script, in a window or off screen, in a process of its own.
class EmptyFrames {
 public:
  EmptyFrames(const std::string& name, bool headless) : m_picture(Testing::ScratchFolder() + "/" + name + ".png") {
    const std::string script = Testing::ScratchFolder() + "/empty_frames.lua";
    Engine::Files::Write(script, std::string(kScript));
    std::vector<std::string> command{Testing::BuildFolder() + "/marchland",
                                     "--data",
                                     Testing::ScratchFolder() + "/" + name,
                                     "--script",
                                     script,
                                     "--fixed-step",
                                     kSecondsPerFrame};
    // Off screen the picture is kept anyway; a window that had to keep it would copy every frame.
    if (headless) command.insert(command.end(), {"--headless", "--screenshot", m_picture});
    m_program.emplace(command);
    if (m_program->ReadLine() != "ready") throw Engine::Error("the program did not start");
    Seconds(kWarmUpFrames);
  }

  /// Of wall time, for that many whole frames.
  double Seconds(int frames) {
    return Bench::Seconds([&] {
      m_program->WriteLine(std::to_string(frames));
      if (m_program->ReadLine() != "ready") throw Engine::Error("the program stopped");
    });
  }

  /// Ends the program, which saves its last frame when it runs off screen.
  int Finish() {
    m_program->WriteLine("0");
    return m_program->Wait();
  }

  Engine::Bitmap Picture() const { return Engine::Bitmap::Decode(Engine::Files::Read(m_picture).value()); }

 private:
  std::string m_picture;
  std::optional<ChildProcess> m_program;
};

void window_frame(benchmark::State& state) {
  std::optional<Testing::VirtualDisplay> display;
  try {
    display.emplace(Engine::Screen::kFirstWidth, Engine::Screen::kFirstHeight);
  } catch (const std::exception& error) {
    state.SkipWithError(fmt::format("needs Xvfb (the package xvfb) for a window: {}", error.what()).c_str());
    return;
  }
  EmptyFrames window("window", false);
  EmptyFrames off_screen("off_screen", true);
  Bench::Compare(
      state, 1.3, [&] { return window.Seconds(kFramesPerRound) / kFramesPerRound; },
      [&] { return off_screen.Seconds(kFramesPerRound) / kFramesPerRound; });

  const Engine::Bitmap shown = display->Picture();
  const int window_status = window.Finish();
  const int off_screen_status = off_screen.Finish();
  if (window_status != 0 || off_screen_status != 0) return state.SkipWithError("the program logged an error");
  if (shown.pixels != off_screen.Picture().pixels) state.SkipWithError("the window shows another picture");
}
BENCHMARK(window_frame)->Iterations(30);

}  // namespace
