/*
 * Plays wheel notches as a two-finger pinch spread over frames. Turn adds to the pending spread,
 * and each Step begins the fingers, moves them by a share of it, ends them or clears them.
 */
#include "engine/input/wheel_pinch.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kStartDistance = 600;  // pixels
constexpr float kSpreadPerNotch = 0.16f;
constexpr float kMaxSpread = 1.5f;  // beyond this the fingers lift and start afresh
constexpr float kMaxPending = 3;
constexpr float kGlide = 0.3f;  // share of the pending spread played per frame
constexpr float kMinStep = 0.008f;
constexpr int kFirstFingerId = -3;

}  // namespace

void WheelPinch::Turn(float notches) {
  // One notch widens the distance by a factor of exp(0.16), about 1.17. The clamp limits how long
  // a fast spin plays on.
  m_pending = std::clamp(m_pending + notches * kSpreadPerNotch, -kMaxPending, kMaxPending);
}

void WheelPinch::Step(Vector2 pointer) {
  const bool spent = std::abs(m_pending) < kMinStep;
  if (m_fingers.empty()) {
    if (spent) return;
    m_centre = pointer;
    m_spread = 0;
    m_fingers.resize(2);
    Place(TouchPhase::Began);
  } else if (m_fingers.front().IsOver()) {
    m_fingers.clear();
  } else if (spent || std::abs(m_spread) > kMaxSpread) {
    // Pending spread left at the limit starts a new pinch, about the pointer of that time.
    Place(TouchPhase::Ended);
  } else {
    // A pending 0.16 plays 0.048 and leaves 0.112. The minimum lets the glide end, and cannot
    // overshoot because a smaller rest counts as spent.
    const float step = std::copysign(std::max(std::abs(m_pending) * kGlide, kMinStep), m_pending);
    m_pending -= step;
    m_spread += step;
    Place(TouchPhase::Moved);
  }
}

void WheelPinch::Place(TouchPhase phase) {
  const Vector2 reach{kStartDistance * std::exp(m_spread) / 2, 0};
  for (const int index : {0, 1}) {
    Touch& finger = m_fingers[index];
    const Vector2 position = index == 0 ? m_centre - reach : m_centre + reach;
    const Vector2 delta = phase == TouchPhase::Began ? Vector2() : position - finger.position;
    finger = {kFirstFingerId + index, position, delta, phase};
  }
}

}  // namespace Engine
