// A real window on a virtual display, driven from outside as a player would drive it.
#include "engine/render/window.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/base/files.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "support/picture.h"

namespace Engine {
namespace {

using namespace Testing;

/// An X server for as long as this lives, whose picture lies in the scratch folder.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 300;

  VirtualDisplay() {
    int ends[2] = {};
    if (pipe(ends) != 0) throw Error("no pipe");
    const std::string descriptor = std::to_string(ends[1]);
    const std::string screen = fmt::format("{}x{}x24", kWidth, kHeight);
    m_server = fork();
    if (m_server == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
             ScratchFolder().c_str(), "-nolisten", "tcp", "-noreset", nullptr);
      _exit(1);
    }
    close(ends[1]);
    std::string number;
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(ends[0]);
    if (number.empty()) throw Error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  ~VirtualDisplay() {
    Window::Close();
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
  }

  /// From the top left. The file ends with the pixels, as blue, green, red and padding.
  static Color32 PixelAt(int x, int y) {
    const std::string file = Files::Read(ScratchFolder() + "/Xvfb_screen0").value();
    const auto* pixel = reinterpret_cast<const uint8_t*>(&file[file.size() - 4 * (kWidth * (kHeight - y) - x)]);
    return {pixel[2], pixel[1], pixel[0]};
  }

 private:
  pid_t m_server = 0;
};

/// The server works in its own time, so no number of frames is sure to be enough.
bool Eventually(FunctionRef<bool()> done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) Step();
  return done();
}

void Operate(const std::string& words) { ASSERT_EQ(std::system(("xdotool " + words).c_str()), 0); }

TEST(WindowTest, ShowsThePictureTakesARealClickAndFollowsItsSize) {
  const VirtualDisplay display;
  Screen::SetSize(VirtualDisplay::kWidth, VirtualDisplay::kHeight);
  Window::Open(false);
  const auto button = Spawn(R"({"type": "Template", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [{"components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [100, 50]},
        {"type": "Engine.Image", "color": [1, 0, 0, 1]}, {"type": "Engine.Button"}]}]})")
                          ->GetComponent<Button>(Search::AllChildren);
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  EXPECT_TRUE(Eventually([] { return VirtualDisplay::PixelAt(50, 25) == Color32::From(kRed); }));
  EXPECT_EQ(VirtualDisplay::PixelAt(50, 275), Color32::From(kBlack));

  Operate("mousemove 50 275 click 1 mousemove 50 25 click 1");
  EXPECT_TRUE(Eventually([&] { return clicks > 0; }));
  Operate("search --name Marchland windowsize 200 120");
  EXPECT_TRUE(Eventually([] { return Screen::Size() == Vector2{200, 120}; }));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Shows(DrawFrame(), 50, 100, kRed));
}

}  // namespace
}  // namespace Engine
