// Flips the interface image on its object through a list of sprites.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Yelk {

/// Its first change shows sprite 1, and each change drops the time left over.
class TweenAtlas : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<TweenAtlas>& type);

  void OnCreate() override;
  void Start() override { _isPlaying = AutoPlay; }
  void Update() override;

  void Play() { _isPlaying = true; }
  int frameCount() const { return static_cast<int>(SpriteFrames.size()); }
  /// The image also takes the sprite's own size.
  void SetSprite(int idx);

  float FPS = 5;
  std::vector<std::shared_ptr<Engine::Sprite>> SpriteFrames;
  bool AutoPlay = false;
  bool Loop = false;

 private:
  Engine::Ref<Engine::Image> _imageSource;
  int _currentFrameIndex = 0;
  float _timeSinceLastFrameChanged = 0;
  bool _isPlaying = false;
  bool _forwardOrder = true;
};

}  // namespace Yelk
