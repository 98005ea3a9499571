/*
 * Runs Xvfb as a child process and points this process at it through the environment, so that a
 * window opened afterwards appears there. Picture reads the screen back from the file that the
 * server keeps in the scratch folder, and Operate drives the mouse and keyboard with xdotool.
 */
#include "support/virtual_display.h"

#include "engine/base/files.h"
#include "engine/render/window.h"
#include "support/test_support.h"

namespace Testing {

VirtualDisplay::VirtualDisplay(int width, int height)
    : m_width(width),
      m_height(height),
      m_server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
                ScratchFolder(), "-nolisten", "tcp", "-noreset", "-nocursor"}) {
  // With -displayfd 1 the server picks a free display number and prints it once it is ready, so
  // this line is also the wait for its start.
  const std::optional<std::string> number = m_server.ReadLine();
  if (!number) throw Engine::Error("Xvfb did not start");
  setenv("DISPLAY", (":" + *number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

// The body runs before the members are destroyed, so the window closes while its server still
// lives.
VirtualDisplay::~VirtualDisplay() { Engine::Window::Close(); }

Engine::Bitmap VirtualDisplay::Picture() const {
  Engine::Bitmap picture{.width = m_width, .height = m_height, .pixels = {}};
  picture.pixels.resize(static_cast<size_t>(m_width) * m_height * picture.channels);

  // The server's file ends with the pixels, from the top down, as blue, green, red and padding.
  const std::string file = Engine::Files::Read(ScratchFolder() + "/Xvfb_screen0").value();
  const auto* pixel = reinterpret_cast<const uint8_t*>(&file[file.size() - picture.pixels.size()]);
  // The file starts with the top row, which is the bitmap's row height - 1, so y counts down.
  for (int y = m_height - 1; y >= 0; --y) {
    for (int x = 0; x < m_width; ++x, pixel += picture.channels) picture.Set(x, y, {pixel[2], pixel[1], pixel[0]});
  }
  return picture;
}

void VirtualDisplay::Operate(const std::string& words) const {
  if (std::system(("xdotool " + words).c_str()) != 0) throw Engine::Error("xdotool {} failed", words);
}

}  // namespace Testing
