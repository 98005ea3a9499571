/*
 * Moves values from a start to an end over time. `To` puts each tweener in one shared list, which
 * keeps it alive until it is done or killed, even if the caller drops it. `Kill` only marks a
 * tweener, and `StepAll` erases the marked ones after its loop, so the list doesn't shrink while
 * callbacks run.
 */
#include "engine/toolkit/tweener.h"

#include <vector>

#include "engine/base/lasting.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"

namespace Engine::Toolkit {
namespace {

struct Running : std::vector<std::shared_ptr<Tweener>> {};

}  // namespace

void Tweener::Describe(Type<Tweener>& type) {
  type.Static("To", Pick<float, float, float>(&To))
      .Static("To", Pick<Vector2, Vector2, float>(&To))
      .Static("KillAllOf", &KillAllOf)
      .Property("value", &Tweener::Value)
      .Property("duration", &Tweener::Duration)
      .Property("isKilled", &Tweener::IsKilled)
      .Property("target", &Tweener::Target, &Tweener::SetTarget)
      .Property("delay", &Tweener::delay)
      .Property("ease", &Tweener::ease)
      .Property("onUpdate", &Tweener::onUpdate)
      .Property("onComplete", &Tweener::onComplete)
      .Method("Kill", &Tweener::Kill);
}

std::shared_ptr<Tweener> Tweener::To(Vector2 from, Vector2 to, float duration) {
  return Lasting<Running>().emplace_back(new Tweener(from, to, duration));
}

void Tweener::KillAllOf(const Shared& target) {
  for (const auto& tweener : Lasting<Running>()) {
    if (tweener->Target().get() == &target) tweener->Kill();
  }
}

void Tweener::StepAll() {
  // By index, because callbacks add tweeners; those wait for the next frame.
  auto& running = Lasting<Running>();
  // A new tweener may make the list move its pointers elsewhere, but the tweeners themselves stay
  // where they are.
  for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->Step(Time::Delta());
  std::erase_if(running, [](const auto& tweener) { return tweener->m_killed; });
}

void Tweener::Kill() {
  m_killed = true;
  onUpdate = nullptr;
  onComplete = nullptr;
}

void Tweener::Step(float delta) {
  m_elapsed += delta;
  if (m_killed || m_elapsed < delay) return;
  // With a delay of 0.5 and a duration of 2, an elapsed time of 1.5 eases 0.5, half the way. A
  // duration of 0 is over at once, so nothing is divided by it.
  const bool running = m_elapsed - delay < m_duration;
  m_value = running ? LerpUnclamped(m_from, m_to, Eased(ease, (m_elapsed - delay) / m_duration)) : m_to;
  Guarded([&] { onUpdate(*this); });
  if (running) return;
  // Copied because `Kill` empties it. The kill comes first, so the callback finds the tweener
  // already killed.
  const auto completed = onComplete;
  Kill();
  Guarded(completed);
}

}  // namespace Engine::Toolkit
