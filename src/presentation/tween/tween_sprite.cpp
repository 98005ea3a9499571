/*
 * Shows one cell of a texture grid at a time by setting the main texture's scale and offset.
 * `InitState` turns the settings into a frame interval and a cell size at start, play and stop. In
 * between, `TweenUpdate` lets `StepFrames` advance `_curIdx` by elapsed time, and `ModifyUV`
 * writes the result to the material. `PrevFrame` and `NextFrame` move the same index by hand.
 */
#include "presentation/tween/tween_sprite.h"

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Yelk {
namespace {

using Engine::PropertyId;

/// Bounds the work of an absurd frame rate.
constexpr int kMostStepsPerFrame = 1000;

// Zero stands for "no such step": `TweenUpdate` reads an interval of 0 as a standstill. An `fps`
// of 5 gives 0.2 seconds.
float Reciprocal(int count) { return count > 0 ? 1 / static_cast<float>(count) : 0; }

}  // namespace

void TweenSprite::Start() {
  TweenBase::Start();
  InitState();
}

void TweenSprite::Play(Engine::Vector3 rangePos, Engine::Vector3 rangeRot) {
  TweenBase::Play(rangePos, rangeRot);
  InitState();
}

void TweenSprite::Stop() {
  TweenBase::Stop();
  InitState();
}

void TweenSprite::InitState() {
  // These are cached, so a new `fps` takes effect only at the next start, play or stop.
  _timeInterval = Reciprocal(fps);
  _tileSize = {Reciprocal(cols), Reciprocal(rows)};
  _curIdx = startIdx;
  _played = 0;
}

Engine::Material& TweenSprite::material() {
  if (!_material)
    _material = Engine::Require(GetComponent<Engine::Renderer>(), "a TweenSprite's renderer").GetMaterial();
  return *_material;
}

void TweenSprite::RecordOrigin() {
  _originScale = material().GetTextureScale(PropertyId::MainTexture());
  _originOffset = material().GetTextureOffset(PropertyId::MainTexture());
}

void TweenSprite::RestoreOrigin() {
  TweenBase::RestoreOrigin();
  material().SetTextureScale(PropertyId::MainTexture(), _originScale);
  material().SetTextureOffset(PropertyId::MainTexture(), _originOffset);
}

void TweenSprite::TweenUpdate() {
  // Random mode needs two frames, because it picks a frame other than the current one.
  if (_timeInterval > 0 && totalFrames >= (randomMode ? 2 : 1)) StepFrames();
  if (totalFrames > 0) _curIdx %= totalFrames;
  ModifyUV();
}

void TweenSprite::StepFrames() {
  const bool single_pass = _style == PlayTypes::Hold || _style == PlayTypes::Once;
  _aniTimer += deltaTime();
  // At 5 frames a second, 0.5 seconds give two steps and leave 0.1 for the next update. Time
  // beyond the step limit is kept as well.
  for (int step = 0; _aniTimer > _timeInterval && step < kMostStepsPerFrame; ++step) {
    _aniTimer -= _timeInterval;
    // A single pass of 2 seconds at 5 frames a second takes 10 steps and then holds its frame.
    if (single_pass && _played >= Engine::Mathf::ToInt(duration * static_cast<float>(fps))) return;
    ++_played;
    _curIdx = FollowingFrame();
  }
}

int64_t TweenSprite::FollowingFrame() const {
  if (randomMode) {
    const bool in_cycle = _curIdx >= 0 && _curIdx < totalFrames;
    // The offset is at least 1 and below `totalFrames`, so the same frame cannot come twice
    // running: of 4 frames, 3 plus 2 gives 1. A start index outside the cycle is replaced by any
    // frame.
    return in_cycle ? (_curIdx + Engine::Random::Range(1, totalFrames)) % totalFrames
                    : Engine::Random::Range(0, totalFrames);
  }
  if (_style != PlayTypes::PingPong) return _curIdx + 1;
  // Each end frame shows twice.
  const int64_t period = int64_t{2} * totalFrames;
  // `_played` is already raised for this step. With 4 frames the steps show 1, 2, 3, 3, 2, 1, 0,
  // 0, and then 1 again.
  const int64_t phase = _played % period;
  return phase < totalFrames ? phase : period - 1 - phase;
}

void TweenSprite::ModifyUV() {
  if (cols <= 0 || rows <= 0) return;
  const int64_t column = _curIdx % cols;
  // Frames count from the top but texture offsets from the bottom. In 4 columns and 2 rows, frame
  // 5 is column 1 of the lower row, at offset (0.25, 0).
  const int64_t row_from_bottom = rows - 1 - _curIdx / cols;
  const Engine::Vector2 cell{static_cast<float>(column), static_cast<float>(row_from_bottom)};
  material().SetTextureOffset(PropertyId::MainTexture(), Scale(_tileSize, cell));
  material().SetTextureScale(PropertyId::MainTexture(), _tileSize);
}

void TweenSprite::PrevFrame() {
  // Stays within `totalFrames` frames from `startIdx`: with a start of 2 and 4 frames, going back
  // from 2 gives 5.
  if (--_curIdx < startIdx) _curIdx += totalFrames;
  ModifyUV();
}

void TweenSprite::NextFrame() {
  if (randomMode) {
    _curIdx = Engine::Random::Range(0, totalFrames);
  } else if (++_curIdx - startIdx >= totalFrames) {
    _curIdx -= totalFrames;
  }
  ModifyUV();
}

void TweenSprite::Describe(Engine::Type<TweenSprite>& type) {
  type.Field("fps", &TweenSprite::fps)
      .Field("startIdx", &TweenSprite::startIdx)
      .Field("cols", &TweenSprite::cols)
      .Field("rows", &TweenSprite::rows)
      .Field("totalFrames", &TweenSprite::totalFrames)
      .Field("randomMode", &TweenSprite::randomMode);
}

}  // namespace Yelk
