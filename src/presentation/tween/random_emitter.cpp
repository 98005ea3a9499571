/*
 * Keeps a pool of cloned tweens in `_genrated` and shows a random number of them at each enable.
 * `AutoStart` draws the count, and `CreateFormPool` replays or clones slot by slot; `OnDisable`
 * merely hides the copies so that they can be reused. The preview methods drive the same pool, and
 * `OnValidate` empties it when the template changes.
 */
#include "presentation/tween/random_emitter.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type.h"

namespace Yelk {
namespace {

using Engine::Ref;

constexpr int kMostCopies = 1000;
/// Emitters inside each other's copies.
constexpr size_t kDeepestNesting = 3;

bool IsShown(const Ref<TweenBase>& copy) { return copy && copy->GetGameObject().ActiveSelf(); }

}  // namespace

void RandomEmitter::OnDisable() {
  for (const Ref<TweenBase>& copy : _genrated) {
    if (copy) copy->GetGameObject().SetActive(false);
  }
}

void RandomEmitter::AutoStart() {
  // Both ends count: 1 to 5 gives 5 choices, and a draw of 0.5 gives 3.5, hence 3. The 1.0 also
  // makes the sum a double, so a large `maxNumber` can't overflow.
  const double choices = maxNumber + 1.0 - minNumber;
  CreateFormPool(Engine::Mathf::ToInt(minNumber + choices * Engine::Random::Value()));
}

void RandomEmitter::CreateFormPool(int num) {
  for (int i = 0; i < std::min(num, kMostCopies); ++i) {
    // A slot whose copy has been destroyed is filled again in place.
    if (i < std::ssize(_genrated) && _genrated[i]) {
      Replay(*_genrated[i]);
      continue;
    }
    if (!targetObj) return;
    const Ref<TweenBase> copy = MakeCopy();
    // The list grows only after `MakeCopy`, which may throw, so a failure adds no empty slot.
    if (i >= std::ssize(_genrated)) _genrated.resize(i + 1);
    _genrated[i] = copy;
    copy->Play(rangePos, rangeRot);
  }
}

Ref<TweenBase> RandomEmitter::MakeCopy() const {
  // The first test catches an emitter inside its own template, the second a chain of templates
  // that clone one another.
  if (GetTransform().IsChildOf(targetObj->GetTransform()) ||
      GetComponents<RandomEmitter>(Engine::Search::Parents).size() > kDeepestNesting) {
    throw Engine::Error("the emitter {} is part of its own template", Name());
  }
  return Instantiate(targetObj->GetGameObject(), GetTransform())->GetComponent(targetObj->GetType()).As<TweenBase>();
}

void RandomEmitter::Replay(TweenBase& copy) const {
  copy.GetGameObject().SetActive(true);
  copy.Stop();
  copy.Play(rangePos, rangeRot);
  copy.GetGameObject().ForEachComponent<TweenBase>([](TweenBase& sibling) { sibling.Play({}, {}); });
}

void RandomEmitter::Clear() {
  // The pop also runs after `continue`, so an empty slot can't stall the loop.
  for (; !_genrated.empty(); _genrated.pop_back()) {
    const Ref<TweenBase> copy = _genrated.back();
    if (!copy) continue;
    copy->Stop();
    Engine::Destroy(copy->GetGameObject());
  }
}

void RandomEmitter::ForEachShown(void (TweenBase::*operation)()) const {
  for (const Ref<TweenBase>& copy : _genrated) {
    if (IsShown(copy)) (*copy.*operation)();
  }
}

void RandomEmitter::SimulateCreate() {
  AutoStart();
  for (const Ref<TweenBase>& copy : _genrated) {
    if (IsShown(copy)) copy->simulated = true;
  }
}

void RandomEmitter::SimulatePlay() {
  if (_genrated.empty()) SimulateCreate();
  ForEachShown(&TweenBase::SimulatePlay);
}

void RandomEmitter::SimulateStop() {
  // Empty slots go first because the next loop calls through each reference unchecked.
  std::erase(_genrated, nullptr);
  for (const Ref<TweenBase>& copy : _genrated) copy->SimulateStop();
  OnDisable();
}

void RandomEmitter::OnValidate() {
  if (prevObj == targetObj) return;
  const auto is_preview = [](const Ref<TweenBase>& copy) { return IsShown(copy) && copy->simulated; };
  // While a preview copy is showing, the edit is undone, so the pool and its template still match.
  if (prevObj && std::ranges::any_of(_genrated, is_preview)) {
    targetObj = prevObj;
    return Engine::Log::Error("动画预览中不许换Target，请先Stop");
  }
  Clear();
  prevObj = targetObj;
}

void RandomEmitter::Describe(Engine::Type<RandomEmitter>& type) {
  type.Field("minNumber", &RandomEmitter::minNumber)
      .Field("maxNumber", &RandomEmitter::maxNumber)
      .Field("rangePos", &RandomEmitter::rangePos)
      .Field("rangeRot", &RandomEmitter::rangeRot)
      .Field("targetObj", &RandomEmitter::targetObj)
      .Field("prevObj", &RandomEmitter::prevObj);
}

}  // namespace Yelk
