// Recognises circles in the track of one pointer.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace Framework {

class CircleGesture {
 public:
  /// Takes a position in pixels, unless it is close to the last one.
  void AddPoint(Engine::Vector2 point);
  /// Forgets the points, and keeps the count.
  void EndStroke() { gestureDetector.clear(); }
  void Reset();

  /// Whether the points have just closed a loop, which is then counted. Turning back resets the gesture.
  bool CloseLoop(int screenWidth, int screenHeight);
  int Count() const { return gestureCount; }

 private:
  std::vector<Engine::Vector2> gestureDetector;
  int gestureCount = 0;
};

}  // namespace Framework
