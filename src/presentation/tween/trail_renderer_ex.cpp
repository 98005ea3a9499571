/*
 * Turns a trail renderer on for a window of time. `OnEnable` raises negative times to 0 and
 * restarts the clock, which `Update` advances until `Stop`. With delay 1 and duration 2, the trail
 * shows from second 1 to second 3.
 */
#include "presentation/tween/trail_renderer_ex.h"

#include "engine/reflect/type.h"
#include "engine/render/line_renderer.h"

namespace Yelk {

void TrailRendererEx::OnCreate() { _trailRenderer = GetComponent<Engine::TrailRenderer>(); }

void TrailRendererEx::OnEnable() {
  duration = std::max(duration, 0.0f);
  delayTime = std::max(delayTime, 0.0f);
  Restart();
}

void TrailRendererEx::Update() {
  if (!_isPlaying) return;
  _playedTime += Engine::Time::Delta();
  // The end is tested first, so a frame long enough to jump the whole window never shows the
  // trail.
  if (_playedTime > delayTime + duration) {
    Stop();
  } else if (_playedTime >= delayTime) {
    Play();
  }
}

void TrailRendererEx::Restart() {
  _trailRenderer->SetEnabled(false);
  _playedTime = 0;
  _isPlaying = true;
}

void TrailRendererEx::Play() { _trailRenderer->SetEnabled(true); }

void TrailRendererEx::Stop() {
  _isPlaying = false;
  _trailRenderer->SetEnabled(false);
}

void TrailRendererEx::Describe(Engine::Type<TrailRendererEx>& type) {
  type.Field("duration", &TrailRendererEx::duration).Field("delayTime", &TrailRendererEx::delayTime);
}

}  // namespace Yelk
