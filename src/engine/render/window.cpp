#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/application/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"

namespace Engine::Window {
namespace {

constexpr const char* kTitle = "Marchland";
constexpr int kLeastSide = 64;

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool headless = false;
  bool paused = false;
  bool frame_waits = false;  // to be shown
  bool has_shown = false;
  int swap_interval = -1;
  bool drawn_unseen = false;  // A frame that nothing waits for to be shown.
};

/// Answers whether there is a window to show the frames. On X the context comes through GLX where the server can give
/// it an ES 3 profile: a frame from a software driver then reaches the server through shared memory, where through EGL
/// it goes down the socket.
bool StartVideo(bool headless) {
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open a display: {}", SDL_GetError());
  if (headless) return false;
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") return true;
  Log::Warning("There is no display, so the game runs unseen. --headless with --screenshot saves its picture.");
  return false;
}

Vector2 SizeBy(void (*measure)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  measure(Lasting<State>().window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void FitScreen() {
  if (Lasting<State>().headless) return;
  const Vector2 pixels = SizeBy(SDL_GL_GetDrawableSize);
  const auto side = [](float length) { return std::clamp(Mathf::ToInt(length), 1, Bitmap::kMaxSide); };
  Screen::SetSize(side(pixels.x), side(pixels.y));
}

void SetPaused(bool paused) {
  if (std::exchange(Lasting<State>().paused, paused) != paused) Frame::SendPause(paused);
}

void OnWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Frame::SendFocus(event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return SetPaused(event == SDL_WINDOWEVENT_MINIMIZED);
    default:
      return;
  }
}

}  // namespace

void Open(bool headless) {
  State& state = Lasting<State>();
  if (state.window) throw Error("the window is open already");
  // Mesa's drivers take the GL commands on a thread of their own when asked: the main thread hands over a frame's
  // draws and goes on to the next frame's scripts while that thread works through their vertices. Other drivers
  // ignore it, and a player's own setting stays.
  setenv("mesa_glthread", "true", 0);
  state.headless = !StartVideo(headless);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // Cameras draw straight into a window, as into the screen's target, which has a depth and stencil buffer of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, state.headless ? 0 : RenderTexture::kDefaultDepthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, state.headless ? 0 : CHAR_BIT);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, CHAR_BIT);
  }
  state.window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                  Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  state.context = state.window ? SDL_GL_CreateContext(state.window) : nullptr;
  if (!state.context) {
    throw Error("OpenGL ES 3 is not available ({}). Install the packages libgl1-mesa-dri, libegl-mesa0 and libgles2.",
                SDL_GetError());
  }
  SDL_SetWindowMinimumSize(state.window, kLeastSide, kLeastSide);
  Gl::OnContextCreated();
  FitScreen();
  Screen::Target()->DrawIntoWindow(!state.headless);
}

void Close() {
  State& state = Lasting<State>();
  if (!state.window) return;
  Screen::Target()->DrawIntoWindow(false);
  Gl::OnContextDestroyed();
  SDL_GL_DeleteContext(state.context);
  SDL_DestroyWindow(state.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  state = {};
}

void PumpEvents() {
  const State& state = Lasting<State>();
  SDL_Event event;
  while (state.window && SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
    SubmitSdlEvent(event, state.headless ? Screen::Size() : SizeBy(SDL_GetWindowSize), Screen::Size());
  }
}

void EndFrame() {
  State& state = Lasting<State>();
  if (!state.context) return;
  // The driver starts drawing now, and the swap that shows the frame waits for it to finish.
  glFlush();
  if (state.headless || state.paused) {
    state.drawn_unseen = true;
    return;
  }
  state.frame_waits = true;
  // Until then the window shows nothing, and the first picture is worth more than the overlap.
  if (!std::exchange(state.has_shown, true)) Present();
}

void AwaitFrameBefore() {
  // Not at the end of the frame before: a driver that takes commands on a thread of its own would first have to work
  // through that frame's, where now it has had the scripts' time for them.
  if (std::exchange(Lasting<State>().drawn_unseen, false)) glFinish();
}

void Present() {
  State& state = Lasting<State>();
  if (!std::exchange(state.frame_waits, false)) return;
  const int interval = Screen::vSyncCount > 0 ? 1 : 0;
  if (std::exchange(state.swap_interval, interval) != interval) SDL_GL_SetSwapInterval(interval);
  SDL_GL_SwapWindow(state.window);
}

void SaveScreenshot(const std::string& path) {
  Texture2D picture(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
  picture.ReadPixels(*Screen::Target(), Rect::FromMinMax({}, Screen::Size()));
  Files::Write(path, picture.EncodeToPNG());
}

}  // namespace Engine::Window
