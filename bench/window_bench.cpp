// Frames of the program in a window on a virtual display, against the same frames off screen: an empty one, beside a
// bare window that only clears and swaps, for what the driver and the display cost by themselves; and one in which a
// script moves 15,000 sprites.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <climits>

#include "engine/base/files.h"
#include "engine/math/color.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "support/bench_support.h"
#include "support/child_process.h"
#include "support/virtual_display.h"

namespace {

using Testing::ChildProcess;

constexpr int kFramesPerRound = 100;
constexpr int kWarmUpFrames = 30;
constexpr int kFloorRounds = 15;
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

/// The program running a script that says "ready" and reads how many frames to make next, as `kScript` does, in a
/// window or off screen, in a process of its own.
class Frames {
 public:
  Frames(const std::string& name, const std::string& script, bool headless, int warm_up_frames = kWarmUpFrames)
      : m_picture(Testing::ScratchFolder() + "/" + name + ".png") {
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
    Seconds(warm_up_frames);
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

/// What a window costs with nothing of the program: a bare window of the same size and buffers, in this process, whose
/// frames clear it to the camera's colour and swap.
class BareWindow {
 public:
  BareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Engine::Error("no video: {}", SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, Engine::RenderTexture::kDefaultDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, CHAR_BIT);
    m_window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Engine::Screen::kFirstWidth,
                                Engine::Screen::kFirstHeight, SDL_WINDOW_OPENGL);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) throw Engine::Error("no window: {}", SDL_GetError());
    SDL_GL_SetSwapInterval(0);
    Seconds(kWarmUpFrames);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;
  ~BareWindow() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  double Seconds(int frames) {
    return Bench::Seconds([&] {
      for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(m_window);
      }
    });
  }

 private:
  /// A camera's own background colour; the benchmark checks that both pictures agree.
  static constexpr Engine::Color kBackground{0.19f, 0.3f, 0.47f, 1};

  SDL_Window* m_window = nullptr;
  SDL_GLContext m_context = nullptr;
};

/// False when there is no Xvfb, which the benchmark is then skipped for.
bool OpenDisplay(benchmark::State& state, std::optional<Testing::VirtualDisplay>& display) {
  try {
    display.emplace(Engine::Screen::kFirstWidth, Engine::Screen::kFirstHeight);
    return true;
  } catch (const std::exception& error) {
    state.SkipWithError(fmt::format("needs Xvfb (the package xvfb) for a window: {}", error.what()).c_str());
    return false;
  }
}

void window_frame(benchmark::State& state) {
  std::optional<Testing::VirtualDisplay> display;
  if (!OpenDisplay(state, display)) return;
  const std::string script = Testing::ScratchFolder() + "/empty_frames.lua";
  Engine::Files::Write(script, std::string(kScript));
  Frames window("window", script, false);
  Frames off_screen("off_screen", script, true);
  Bench::Compare(
      state, 1.3, [&] { return window.Seconds(kFramesPerRound) / kFramesPerRound; },
      [&] { return off_screen.Seconds(kFramesPerRound) / kFramesPerRound; });

  const Engine::Bitmap shown = display->Picture();
  const int window_status = window.Finish();

  // The floor that the driver and the display set: a bare window's frame, in rounds that alternate with the program's
  // off screen, once the program's window has gone and covers nothing.
  std::vector<double> bare_costs;
  std::vector<double> off_screen_costs;
  Engine::Bitmap bare_shown;
  {
    BareWindow bare;
    for (int round = 0; round < kFloorRounds; ++round) {
      bare_costs.push_back(bare.Seconds(kFramesPerRound) / kFramesPerRound);
      off_screen_costs.push_back(off_screen.Seconds(kFramesPerRound) / kFramesPerRound);
    }
    bare_shown = display->Picture();
  }
  state.counters["bare_window"] = Bench::Median(bare_costs);
  state.counters["bare_ratio"] = Bench::Median(bare_costs) / Bench::Median(off_screen_costs);

  const int off_screen_status = off_screen.Finish();
  if (window_status != 0 || off_screen_status != 0) return state.SkipWithError("the program logged an error");
  const Engine::Bitmap off_screen_picture = off_screen.Picture();
  if (shown.pixels != off_screen_picture.pixels) return state.SkipWithError("the window shows another picture");
  if (bare_shown.pixels != off_screen_picture.pixels) state.SkipWithError("the bare window shows another picture");
}
BENCHMARK(window_frame)->Iterations(30);

/// The crowd of the comparison with peers (bench/peers/client_sprites.lua): 15,000 sprites of one atlas that a script
/// moves in every frame, in a window against off screen. Off screen the driver draws a frame while the next one runs
/// its script; a window that waited for its picture before the next frame began would cost both one after the other.
void window_motion(benchmark::State& state) {
  constexpr int kMotionFrames = 10;
  std::optional<Testing::VirtualDisplay> display;
  if (!OpenDisplay(state, display)) return;
  const std::string peers = Testing::SourceFolder() + "/bench/peers";
  setenv("PEERS_FOLDER", peers.c_str(), 1);
  Frames window("moving_window", peers + "/client_sprites.lua", false, kMotionFrames);
  Frames off_screen("moving_off_screen", peers + "/client_sprites.lua", true, kMotionFrames);
  Bench::Compare(
      state, 1.15, [&] { return window.Seconds(kMotionFrames) / kMotionFrames; },
      [&] { return off_screen.Seconds(kMotionFrames) / kMotionFrames; });

  // A window shows a frame once the next has run its script: one frame more puts the last frame of the rounds on the
  // display. Off screen, the last frame draws the crowd where the rounds left it.
  window.Seconds(1);
  const Engine::Bitmap shown = display->Picture();
  const int window_status = window.Finish();
  const int off_screen_status = off_screen.Finish();
  if (window_status != 0 || off_screen_status != 0) return state.SkipWithError("the program logged an error");
  if (shown.pixels != off_screen.Picture().pixels) state.SkipWithError("the window shows another picture");
}
BENCHMARK(window_motion)->Iterations(15);

}  // namespace
