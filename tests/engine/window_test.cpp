// A real window on a virtual display, driven from outside as a player would drive it.
#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <array>
#include <chrono>

#include "engine/application/application.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/pipeline.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "support/picture.h"
#include "support/virtual_display.h"

namespace Engine {
namespace {

using namespace Testing;

// Display and window start out equally large, so a pixel has the same place in both.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

/// The server works in its own time, so no number of frames is sure to be enough.
bool Eventually(FunctionRef<bool()> done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) Step();
  // Asks once more, so that a condition met by the very last frame still counts.
  return done();
}

TEST(WindowTest, ShowsThePictureTakesARealClickAndFollowsItsSize) {
  const VirtualDisplay display(kWidth, kHeight);
  Screen::SetSize(kWidth, kHeight);
  Window::Open(false);
  const auto button = Spawn(R"({"type": "Template", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 50]},
        {"type": "Engine.Image", "color": [1, 0, 0, 1]}, {"type": "Engine.Button"}]}]})")
                          ->GetComponent<Button>(Search::AllChildren);
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  // The button hangs from the upper left corner and covers rows 250 to 300, since pictures count
  // from the bottom.
  EXPECT_TRUE(Eventually([&] { return display.Picture().Get(50, 275) == Color32::From(kRed); }));
  // The mirrored place, which would be red if the picture were upside down.
  EXPECT_EQ(display.Picture().Get(50, 25), Color32::From(kBlack));

  // The mouse counts from the top, unlike the picture: (50, 275) is near the bottom and misses,
  // (50, 25) hits the button. The miss comes first, so once the hit has counted, a wrongly taken
  // miss would have counted too.
  display.Operate("mousemove 50 275 click 1 mousemove 50 25 click 1");
  EXPECT_TRUE(Eventually([&] { return clicks > 0; }));
  display.Operate("search --name Marchland windowsize 200 120");
  EXPECT_TRUE(Eventually([] { return Screen::Size() == Vector2{200, 120}; }));
  EXPECT_EQ(clicks, 1);
  // In a window 120 high the button covers rows 70 to 120, so it has followed the upper edge.
  EXPECT_TRUE(Shows(DrawFrame(), 50, 100, kRed));
}

TEST(WindowTest, DrawsIntoItselfAndReadsBackWhatItShows) {
  const VirtualDisplay display(kWidth, kHeight);
  Screen::SetSize(kWidth, kHeight);
  Window::Open(false);
  EXPECT_TRUE(Screen::Target()->DrawsIntoWindow());
  // Lets this camera take part in post-processing; the pipeline set below supplies the material.
  MakePixelCamera()->renderPostProcessing = true;
  MakeQuad({0, 0, 100, 100}, 0, MakeMaterial(kRed));
  // Post-processing reads the picture back from the window.
  const auto pipeline = std::make_shared<PipelineAsset>();
  // The tint halves red and leaves the other channels, so pure red turns into the dark red awaited
  // below.
  pipeline->postProcess = MakeMaterial({0.5f, 1, 1}, BuiltinShaders::kPostProcess);
  Graphics::SetPipeline(pipeline);

  const Color32 dark_red = Color32::From({0.5f, 0, 0});
  EXPECT_TRUE(Eventually([&] { return display.Picture().Get(50, 50) == dark_red; }));
  EXPECT_EQ(display.Picture().Get(200, 200), Color32::From(kBlack));
  // The pipeline is shared by the whole program and would otherwise carry over into later tests.
  Graphics::SetPipeline(nullptr);
}

/// Whether the middle of the display comes to show either colour; it waits for the server, with no frame in between.
bool ComesToShow(const VirtualDisplay& display, Color one, Color other) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    const Color32 shown = display.Picture().Get(kWidth / 2, kHeight / 2);
    // Looks before it checks the time, so the display is read at least once. A frame run here
    // would change which colour is due.
    if (shown == Color32::From(one) || shown == Color32::From(other)) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
}

TEST(WindowTest, ShowsEveryFrameInTurnAtMostOneFrameLateAndTheLastOneAtTheEnd) {
  const VirtualDisplay display(kWidth, kHeight);
  Screen::SetSize(kWidth, kHeight);
  Window::Open(false);
  const auto camera = MakePixelCamera();
  // Neighbouring colours differ, so that a frame that is two behind cannot pass for a current one.
  const std::array<Color, 6> colours{kRed, kGreen, kBlue, kWhite, Color{1, 1, 0}, Color{0, 1, 1}};
  for (size_t frame = 0; frame < colours.size(); ++frame) {
    camera->backgroundColor = colours[frame];
    Step();
    // Between frames the screen holds the last frame drawn, whether or not the window has shown it yet.
    EXPECT_TRUE(Shows(Screen::Target()->Read(), 10, 10, colours[frame])) << "frame " << frame;
    // The first frame has no predecessor whose colour could be accepted.
    if (frame > 0) {
      EXPECT_TRUE(ComesToShow(display, colours[frame - 1], colours[frame])) << "frame " << frame;
    }
  }
  // Runs what is registered for the end of drawing, as no further frame will push the last one
  // out. From here on only the final colour is accepted.
  Application::On(Application::Stage::LastFrameDrawn)();
  EXPECT_TRUE(ComesToShow(display, colours.back(), colours.back())) << "the last frame";
}

TEST(WindowTest, WithNoOpenGlNamesThePackagesToInstall) {
  // Makes SDL look for its EGL library at a path that does not exist, so that opening the window
  // fails.
  setenv("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so.1", 1);
  const std::string error = ErrorOf([] { Window::Open(true); });
  for (const char* package : {"libgl1-mesa-dri", "libegl-mesa0", "libgles2"}) {
    EXPECT_NE(error.find(package), std::string::npos) << error;
  }
  // Closing and running a frame must also work after an opening that failed halfway.
  Window::Close();
  Step();
}

/// Hears what the window passes on to every component.
class Listener : public Behaviour {
 public:
  // Appends instead of setting a flag, so one string shows the order and the number of calls.
  void OnApplicationPause(bool paused) override { heard += paused ? "pause " : "resume "; }
  void OnApplicationFocus(bool focused) override { heard += focused ? "focus " : "blur "; }

  std::string heard;
};

void Report(SDL_EventType type, SDL_WindowEventID window_event = SDL_WINDOWEVENT_NONE) {
  SDL_Event event{};
  event.type = type;
  event.window.event = window_event;
  // SDL returns 1 when the event is queued, 0 when a filter took it and a negative number on
  // failure. Nothing reaches the window until a later frame reads the queue.
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(WindowTest, PassesOnFocusPauseAndQuitAsTheSystemReportsThem) {
  OpenWindow();
  Step();  // What the system says of a new window.
  // Made after the first frame, so that it hears only the events reported below.
  const auto listener = Make<Listener>();
  for (const SDL_WindowEventID happening :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
        SDL_WINDOWEVENT_FOCUS_GAINED}) {
    Report(SDL_WINDOWEVENT, happening);
  }
  Step();
  // Five events but four words: minimizing a window that is already minimized is not passed on
  // again.
  EXPECT_EQ(listener->heard, "blur pause resume focus ");

  MakePixelCamera();
  MakeQuad({0, 0, 64, 64}, 0, MakeMaterial(kRed));
  Report(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(Shows(DrawFrame(), 8, 8, kRed)) << "a paused game goes on drawing";
  EXPECT_FALSE(Application::QuitStatus());
  Report(SDL_QUIT);
  // The quit event takes effect only when a frame reads it.
  Step();
  EXPECT_EQ(Application::QuitStatus(), 0);
}

}  // namespace
}  // namespace Engine
