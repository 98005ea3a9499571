// Chains the toolkit's tweeners side by side or one after another, by setting their delays.
#pragma once

#include <memory>
#include <vector>

#include "engine/toolkit/tweener.h"

namespace Presentation {

/// By itself it only keeps the lists, and its duration stays 0.
class TweenerGroup : public Engine::Shared {
 public:
  static void Describe(Engine::Type<TweenerGroup>& type);

  virtual void Add(Engine::Toolkit::Tweener& tweener);
  virtual void Remove(Engine::Toolkit::Tweener& tweener);
  /// Throws when `group` is this one or holds it.
  virtual void AddGroup(TweenerGroup& group);

  /// Adds to the delay of every tweener in it, however deep.
  void SetDelay(float delay);
  /// Kills them all without completing them. The duration stays.
  void Clear();
  float Duration() const { return duration; }

 protected:
  float duration = 0;
  std::vector<std::shared_ptr<Engine::Toolkit::Tweener>> tweeners;
  std::vector<std::shared_ptr<TweenerGroup>> tweenerGroups;

 private:
  bool Holds(const TweenerGroup& group) const;
};

/// Lasts as long as its longest member.
class TweenParrallel : public TweenerGroup {
 public:
  void Add(Engine::Toolkit::Tweener& tweener) override;
  void Remove(Engine::Toolkit::Tweener& tweener) override;
  void AddGroup(TweenerGroup& group) override;
};

/// Delays each new member by what it holds so far.
class TweenSequence : public TweenerGroup {
 public:
  void Add(Engine::Toolkit::Tweener& tweener) override;
  void AddGroup(TweenerGroup& group) override;
};

}  // namespace Presentation
