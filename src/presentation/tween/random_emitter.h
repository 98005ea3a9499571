// Shows a random number of copies of one tween's object at each enable: sparks, debris, rising symbols.
#pragma once

#include <vector>

#include "presentation/tween/tween_base.h"

namespace Yelk {

/// The copies are its children, and are played again at later enables. A copy of an inactive object starts inactive,
/// so the template is best kept in a file of its own.
class RandomEmitter : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RandomEmitter>& type);

  void OnEnable() override { AutoStart(); }
  void OnDisable() override;

  /// Draws a count, which once in a very long while is one above `maxNumber`, and shows that many.
  void AutoStart();
  /// Throws when the copies would go on making copies for ever.
  void CreateFormPool(int num);
  /// Destroys the copies.
  void Clear();
  void Run() {}

  // For a tool that previews effects.
  void Play() { SimulatePlay(); }
  void Stop() { SimulateStop(); }
  void Pause() { SimulatePause(); }
  void SimulateCreate();
  void SimulatePlay();
  void SimulateStop();
  void SimulatePause() { ForEachShown(&TweenBase::SimulatePause); }
  void SimulateUpdate() { ForEachShown(&TweenBase::SimulateUpdate); }
  /// After a field has changed: drops the copies of an earlier template. A preview under way keeps its template.
  void OnValidate();

  int minNumber = 1;
  int maxNumber = 5;
  Engine::Vector3 rangePos;  // The jitter ranges of each copy.
  Engine::Vector3 rangeRot;
  Engine::Ref<TweenBase> targetObj;

 private:
  Engine::Ref<TweenBase> MakeCopy() const;
  void Replay(TweenBase& copy) const;
  void ForEachShown(void (TweenBase::*operation)()) const;

  Engine::Ref<TweenBase> prevObj;
  std::vector<Engine::Ref<TweenBase>> _genrated;
};

}  // namespace Yelk
