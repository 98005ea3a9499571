/*
 * Gathers frame time while it plays and steps `_currentFrameIndex` by one sprite, in the direction
 * of `_forwardOrder`, whenever enough has gathered. `_isPlaying` gates it all: `Start` and `Play`
 * set it, and running off the list clears it unless `Loop` is on.
 */
#include "presentation/tween/tween_atlas.h"

#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Yelk {

void TweenAtlas::OnCreate() { _imageSource = GetComponent<Engine::Image>(); }

void TweenAtlas::Update() {
  if (!_isPlaying || SpriteFrames.empty()) return;
  _timeSinceLastFrameChanged += Engine::Time::Delta();
  // At 5 `FPS` a change waits for the first frame on which more than 0.2 seconds have gathered; a
  // rate of 0 or less never gets past this.
  if (!(_timeSinceLastFrameChanged * FPS > 1)) return;
  _timeSinceLastFrameChanged = 0;

  int next = _currentFrameIndex + (_forwardOrder ? 1 : -1);
  if (next < 0 || next >= frameCount()) {
    _isPlaying = Loop;
    if (!Loop) return;
    // Of four sprites, a forward loop goes from 3 to 0 and a backward one from 0 to 3.
    next = next < 0 ? frameCount() - 1 : 0;
  }
  _currentFrameIndex = next;
  SetSprite(next);
}

void TweenAtlas::SetSprite(int idx) {
  Engine::Image& image = Engine::Require(_imageSource, "a TweenAtlas's image");
  image.sprite = Engine::At(SpriteFrames, idx);
  image.SetNativeSize();
}

void TweenAtlas::Describe(Engine::Type<TweenAtlas>& type) {
  type.Field("FPS", &TweenAtlas::FPS)
      .Field("SpriteFrames", &TweenAtlas::SpriteFrames)
      .Field("AutoPlay", &TweenAtlas::AutoPlay)
      .Field("Loop", &TweenAtlas::Loop)
      .Field("_forwardOrder", &TweenAtlas::_forwardOrder)
      .Method("Play", &TweenAtlas::Play);
}

}  // namespace Yelk
