// One floating combat number: it rises and grows, then sinks, shrinks and fades.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/toolkit/container.h"

namespace Engine {
class Transform;
namespace Toolkit {
class Loader;
class TextField;
class Tweener;
}  // namespace Toolkit
}  // namespace Engine

namespace Presentation {

/// Offsets are interface units with y downward. The type alone chooses the look; `critical` has no effect.
class EmitComponent : public Engine::Toolkit::Container {
 public:
  static void Describe(Engine::Type<EmitComponent>& type);

  EmitComponent();

  void Play(Engine::Ref<Engine::Transform> owner, int type, int64_t number, float offset, bool critical);
  void Play2(Engine::Ref<Engine::Transform> owner, int type, int64_t number, float x_offset, float y_offset,
             bool critical);
  /// Stops it and gives it back to the emitter.
  void Cancel();

 private:
  friend class EmitManager;

  using Tweener = Engine::Toolkit::Tweener;

  static constexpr float OFFSET_ADDITION = 2.2f;  // World units above the owner.

  void ShowText(int type, int64_t number);
  void UpdateLayout();
  void StartTweens(Engine::Vector2 start);
  Tweener& Drive(const std::shared_ptr<Tweener>& tweener, void (EmitComponent::*update)(const Tweener&));
  void UpdatePosition(const Tweener& tweener);
  void UpdateScale(const Tweener& tweener);
  void UpdateAlpha(const Tweener& tweener);
  void OnCompleted();
  void Reset();

  std::shared_ptr<Engine::Toolkit::Loader> _symbolLoader;
  std::shared_ptr<Engine::Toolkit::TextField> _numberText;
  Engine::Ref<Engine::Transform> _owner;
  bool m_idle = false;  // On the emitter's stack.
};

}  // namespace Presentation
