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
/// Ends a frame's drawing. In a window the frame is shown by the next `Present`: meanwhile the next frame runs its
/// scripts while the driver draws this one, where showing it at once would wait for the driver to finish. Only the
/// window's first frame is shown at once. Off screen, and while the window is minimised, the next frame's drawing
/// waits for this one's instead (`AwaitFrameBefore`). Either way the game runs at most one frame ahead of its
/// pictures, and between frames the screen's target holds the last frame drawn.
void EndFrame();
/// Off screen or minimised: waits until the frame that `EndFrame` ended is drawn. A frame calls it before it draws.
void AwaitFrameBefore();
/// Shows the frame that `EndFrame` left waiting, if there is one; the next thing drawn into the window calls it first.
/// It was drawn into the window itself: see `RenderTexture::DrawIntoWindow`.
void Present();
/// The last frame as a PNG file.
void SaveScreenshot(const std::string& path);

}  // namespace Engine::Window
