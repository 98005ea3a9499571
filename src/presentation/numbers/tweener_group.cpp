/*
 * Times sets of tweens by adjusting their delays. A parallel group lasts until its latest member
 * ends, while a sequence pushes each new member back by the duration so far. Groups can be nested,
 * and delays and clearing are passed down to the inner ones.
 */
#include "presentation/numbers/tweener_group.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace Presentation {
namespace {

using Engine::Toolkit::Tweener;

float EndOf(const Tweener& tweener) { return tweener.delay + tweener.Duration(); }

}  // namespace

void TweenerGroup::Describe(Engine::Type<TweenerGroup>& type) {
  type.Property("Duration", &TweenerGroup::Duration)
      .Method("Add", &TweenerGroup::Add)
      .Method("Remove", &TweenerGroup::Remove)
      .Method("AddGroup", &TweenerGroup::AddGroup)
      .Method("SetDelay", &TweenerGroup::SetDelay)
      .Method("Clear", &TweenerGroup::Clear);
}

void TweenerGroup::Add(Tweener& tweener) { tweeners.push_back(Engine::Share(tweener)); }

void TweenerGroup::Remove(Tweener& tweener) {
  const auto found = std::ranges::find(tweeners, Engine::Share(tweener));
  if (found != tweeners.end()) tweeners.erase(found);
}

void TweenerGroup::AddGroup(TweenerGroup& group) {
  // Covers indirect nesting too, since `Holds` searches all levels; a cycle would make `SetDelay`
  // recurse without end.
  if (group.Holds(*this)) throw Engine::Error("a tweener group cannot be put inside itself");
  tweenerGroups.push_back(Engine::Share(group));
}

void TweenerGroup::SetDelay(float delay) {
  for (const auto& tweener : tweeners) tweener->delay += delay;
  for (const auto& group : tweenerGroups) group->SetDelay(delay);
}

void TweenerGroup::Clear() {
  // The list is emptied before the kills, so a callback that changes the group cannot disturb this
  // loop.
  for (const auto& tweener : std::exchange(tweeners, {})) {
    tweener->SetTarget(nullptr);
    tweener->Kill();
  }
  for (const auto& group : std::exchange(tweenerGroups, {})) group->Clear();
}

bool TweenerGroup::Holds(const TweenerGroup& group) const {
  return this == &group || std::ranges::any_of(tweenerGroups, [&](const auto& inner) { return inner->Holds(group); });
}

void TweenParrallel::Add(Tweener& tweener) {
  TweenerGroup::Add(tweener);
  duration = std::max(duration, EndOf(tweener));
}

void TweenParrallel::Remove(Tweener& tweener) {
  TweenerGroup::Remove(tweener);
  // A maximum cannot be reduced by subtraction, so it is built again: of members ending at 0.65
  // and 0.3, removing the first leaves 0.3.
  duration = 0;
  for (const auto& member : tweeners) duration = std::max(duration, EndOf(*member));
  for (const auto& group : tweenerGroups) duration = std::max(duration, group->Duration());
}

void TweenParrallel::AddGroup(TweenerGroup& group) {
  TweenerGroup::AddGroup(group);
  duration = std::max(duration, group.Duration());
}

void TweenSequence::Add(Tweener& tweener) {
  TweenerGroup::Add(tweener);
  // The member's own delay stays as a gap: after 0.5 seconds, a tween with delay 0.1 and length
  // 0.3 gets delay 0.6, and the sequence lasts 0.9.
  tweener.delay += duration;
  duration = EndOf(tweener);
}

void TweenSequence::AddGroup(TweenerGroup& group) {
  TweenerGroup::AddGroup(group);
  // Uses the duration before this group is counted, which is the moment when the group should
  // start.
  group.SetDelay(duration);
  duration += group.Duration();
}

}  // namespace Presentation
