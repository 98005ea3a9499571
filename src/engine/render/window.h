// The window and its GL context.
#pragma once

#include <string>

namespace Engine::Window {

/// Once in a process, at the screen's size. A headless one needs no display and draws the same picture. Throws, naming
/// the package to install, when there is no OpenGL ES 3.
void Open(bool headless);
void Close();

/// Hands on what has happened: input, a new size, focus, pause and quit.
void PumpEvents();
/// Shows the frame that was drawn.
void Present();
/// The last frame as a PNG file.
void SaveScreenshot(const std::string& path);

}  // namespace Engine::Window
