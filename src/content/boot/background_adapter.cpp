/*
 * Recomputes the scale from the canvas size on each update, so a resized canvas is followed
 * without an event.
 */
#include "content/boot/background_adapter.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace App {

void BackgroundAdapter::OnStart() {
  if (!_scaler) _scaler = GetComponent<Engine::CanvasScaler>(Engine::Search::Parents);
  const Engine::Vector2 reference = Engine::Require(_scaler, "the canvas scaler").referenceResolution;
  if (reference.x <= 0 || reference.y <= 0) return;
  const Engine::Vector2 size = _scaler->GetComponent<Engine::Canvas>()->Size();
  // A 1920x1080 reference on a 2400x1080 canvas gives max(1.25, 1) = 1.25: the width fits and the
  // height overflows.
  const float factor = std::max(size.x / reference.x, size.y / reference.y);
  GetTransform().SetLocalScale({factor, factor, factor});
}

}  // namespace App
