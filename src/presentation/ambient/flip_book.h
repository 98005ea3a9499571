// Flip-books: a sprite renderer that cycles through a list of sprites.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Presentation {

/// What the two flip-books of the content have in common. Disabling one pauses it.
class FlipBook : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<FlipBook>& type);

  virtual void Play();
  /// Goes back to the first sprite.
  virtual void Stop();

  std::vector<std::shared_ptr<Engine::Sprite>> m_cur_sprite;
  int m_cur_frame = 0;
  float m_update_rate = 0.2f;  // Scaled seconds a sprite.
  bool m_autoPlay = true;      // Whether it is playing.
  bool m_isNeat = false;       // Copies start together on the first sprite, instead of each on a random one.

 protected:
  FlipBook() = default;

  /// A failure is logged by the frame loop, and the timer goes on.
  virtual void Advance();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { CancelInvoke(); }
  void StartTimer();

  Engine::Ref<Engine::SpriteRenderer> m_renderer;
};

class SpiteAnimation : public FlipBook {};

class TextureSheetAnimationSimple : public FlipBook {
 public:
  static void Describe(Engine::Type<TextureSheetAnimationSimple>& type);

  static void PlayS(TextureSheetAnimationSimple& self) { self.Play(); }
  static void StopS(TextureSheetAnimationSimple& self) { self.Stop(); }

 private:
  /// Logs a failure as a plain error.
  void Advance() override;
};

}  // namespace Presentation
