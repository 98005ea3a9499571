// A display with no monitor, on which a test sees and handles a real window from outside, as a player would.
#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "support/child_process.h"

namespace Testing {

/// An X server for as long as this lives. Windows of this process, and of those that it starts, open there.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  /// Closes this process's window first.
  ~VirtualDisplay();

  Engine::Bitmap Picture() const;
  /// Runs xdotool with those words. Its points are pixels from the top left.
  void Operate(const std::string& words) const;

 private:
  int m_width;
  int m_height;
  ChildProcess m_server;
};

}  // namespace Testing
