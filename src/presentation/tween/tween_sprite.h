// Plays a grid of frames in its renderer's main texture, at a rate of its own and not by the tween's progress.
#pragma once

#include <cstdint>
#include <memory>

#include "presentation/tween/tween_base.h"

namespace Engine {
class Material;
}

namespace Yelk {

/// With settings that give no next frame, it holds the one that it has.
class TweenSprite : public TweenBase {
 public:
  static void Describe(Engine::Type<TweenSprite>& type);

  void Start() override;
  void Play(Engine::Vector3 rangePos, Engine::Vector3 rangeRot) override;
  void Stop() override;

  /// The renderer's own copy. Throws with no renderer.
  Engine::Material& material();
  void PrevFrame();
  void NextFrame();

  int fps = 5;
  int startIdx = 0;
  int cols = 1;
  int rows = 1;  // Counted from the top.
  int totalFrames = 1;
  bool randomMode = false;

 protected:
  void RecordOrigin() override;
  void RestoreOrigin() override;
  void TweenUpdate() override;

 private:
  void InitState();
  void StepFrames();
  int64_t FollowingFrame() const;
  void ModifyUV();

  int64_t _curIdx = 0;
  int64_t _played = 0;  // Frames since play.
  float _aniTimer = 0;
  float _timeInterval = 0;
  Engine::Vector2 _tileSize;
  Engine::Vector2 _originOffset;
  Engine::Vector2 _originScale = Engine::Vector2::One();
  std::shared_ptr<Engine::Material> _material;
};

}  // namespace Yelk
