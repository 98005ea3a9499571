// The window and its GL context.
#pragma once

#include <string>

namespace Engine::Window {

/// Once in a process, at the screen's size. A headless one needs no display and draws the same picture. Throws, naming
/// the package to install, when there is no OpenGL ES 3.
void Open(bool headless);
void Close();
/// From now on each frame is copied before the window shows it, so that the screen's target still holds it between
/// frames, as it always does with no window. The copy costs a pass over the screen, so only a run that will read the
/// screen after a frame asks for it.
void KeepFrames();

/// Hands on what has happened: input, a new size, focus, pause and quit.
void PumpEvents();
/// Shows the frame that was drawn. It was drawn into the window itself: see `RenderTexture::DrawIntoWindow`.
void Present();
/// The last frame as a PNG file.
void SaveScreenshot(const std::string& path);

}  // namespace Engine::Window
