// What a component implements to hear of presses on a canvas.
#pragma once

#include "engine/math/vector.h"

namespace Engine {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;  // Pixels from the lower left.
};

// A press belongs to the nearest object, from the topmost graphic under it upward, that has one of these handlers.
// They are called before the frame's `Update`.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

/// Wherever the pointer is by then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

/// After the release, when the pointer is still on the object.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
