// Keeps scripts out of a draw: the pipeline holds plain pointers, and a log listener or a loader could free them.
#pragma once

#include <string>

#include "engine/base/callback.h"

namespace Engine {

/// Marks the time in which the painter is in use. Throws when another is open.
class DrawingScope {
 public:
  DrawingScope();
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
  ~DrawingScope();
};

/// Runs `work` when the open scope ends, or at once when there is none.
void AfterDrawing(Callback<void()> work);
void LogErrorAfterDrawing(std::string message);

/// As `Guarded`, for a step inside a draw.
template <class Step>
void GuardedDraw(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogErrorAfterDrawing(error.what());
  }
}

}  // namespace Engine
