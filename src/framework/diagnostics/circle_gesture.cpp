#include "framework/diagnostics/circle_gesture.h"

namespace Framework {
namespace {

constexpr float kPointSpacing = 10;
constexpr size_t kFewestPoints = 10;

}  // namespace

void CircleGesture::AddPoint(Engine::Vector2 point) {
  if (gestureDetector.empty() || Distance(point, gestureDetector.back()) > kPointSpacing) {
    gestureDetector.push_back(point);
  }
}

void CircleGesture::Reset() {
  gestureDetector.clear();
  gestureCount = 0;
}

bool CircleGesture::CloseLoop(int screenWidth, int screenHeight) {
  if (gestureDetector.size() < kFewestPoints) return false;
  Engine::Vector2 gestureSum;
  float gestureLength = 0;
  Engine::Vector2 previous;
  for (size_t i = 0; i + 2 < gestureDetector.size(); ++i) {  // the newest segment does not count yet
    const Engine::Vector2 segment = gestureDetector[i + 1] - gestureDetector[i];
    if (Dot(segment, previous) < 0) {
      Reset();
      return false;
    }
    gestureSum += segment;
    gestureLength += Magnitude(segment);
    previous = segment;
  }

  const int shortestLoop = (screenWidth + screenHeight) / 4;
  const int widestGap = (screenWidth + screenHeight) / 8;
  if (gestureLength <= static_cast<float>(shortestLoop) || Magnitude(gestureSum) >= static_cast<float>(widestGap)) {
    return false;
  }
  EndStroke();
  ++gestureCount;
  return true;
}

}  // namespace Framework
