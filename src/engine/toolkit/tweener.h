// The toolkit's tweens: a value that runs from one end to the other and tells a callback.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

namespace Engine {
template <class T>
class Type;
}

namespace Engine::Toolkit {

/// Runs on scaled time from the moment it is made; what is set in that frame holds for its first update. It is never
/// reused, so one that has ended is harmless to keep and to kill. A failure in a callback is logged.
class Tweener : public Shared {
 public:
  static void Describe(Type<Tweener>& type);

  static std::shared_ptr<Tweener> To(Vector2 from, Vector2 to, float duration);
  /// The value is in x.
  static std::shared_ptr<Tweener> To(float from, float to, float duration) { return To({from, 0}, {to, 0}, duration); }
  static void KillAllOf(const Shared& target);
  /// For the frame loop.
  static void StepAll();

  /// At once, also from inside an update, and without completing.
  void Kill();
  bool IsKilled() const { return m_killed; }

  Vector2 Value() const { return m_value; }
  float Duration() const { return m_duration; }
  /// Held weakly; it only serves `KillAllOf`.
  std::shared_ptr<Shared> Target() const { return m_target.lock(); }
  void SetTarget(const std::shared_ptr<Shared>& target) { m_target = target; }

  float delay = 0;
  Ease ease = Ease::OutQuad;
  Callback<void(Tweener&)> onUpdate;
  Callback<void()> onComplete;

 private:
  Tweener(Vector2 from, Vector2 to, float duration) : m_from(from), m_to(to), m_value(from), m_duration(duration) {}

  void Step(float delta);

  Vector2 m_from;
  Vector2 m_to;
  Vector2 m_value;
  float m_duration;
  float m_elapsed = 0;
  bool m_killed = false;
  std::weak_ptr<Shared> m_target;
};

}  // namespace Engine::Toolkit
