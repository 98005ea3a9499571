// What a playing effect costs as there come to be more of them.

#include <vector>

#include "support/bench_support.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Must equal the looping tweens in `kEffect`: TweenTransform, TweenMaterial, TweenSprite and
// TweenBezier. TweenReset is not counted.
constexpr int kTweensPerEffect = 4;
constexpr int kFrames = 20;

constexpr std::string_view kEffect = R"({"type": "Template",
  "components": [{"type": "Yelk.TweenReset"}],
  "children": [
    {"name": "Quad", "components": [
      {"type": "MeshRenderer", "sharedMaterial": {"type": "Material", "shader": "Engine/Transparent"}},
      {"type": "Yelk.TweenTransform", "_style": "PingPong", "_useScl": true, "_useRot": true, "_rotEnd": [0, 90, 0]},
      {"type": "Yelk.TweenMaterial", "_style": "Loop", "propertyName": "_Color", "mPropertyType": "Color",
       "toColor": [1, 0, 0, 0]},
      {"type": "Yelk.TweenSprite", "_style": "Loop", "cols": 4, "rows": 2, "totalFrames": 8}]},
    {"name": "Path", "components": [{"type": "Yelk.TweenBezier", "_style": "Loop", "targetObj": "Quad"}]}]})";

/// Plays copies of `effect` with that many tweens in all, until `measure` is done with them.
template <class Measure>
auto WhilePlaying(const GameObject& effect, int tweens, const Measure& measure) {
  const Ref<GameObject> holder = GameObject::Create();
  // For 5000 tweens this makes 1250 copies, for 500 it makes 125. `tweens` should be a multiple of
  // four, as the division drops a remainder that `CostPerTween` would still divide by. Each copy
  // is switched on because its template is inactive.
  for (int i = 0; i < tweens / kTweensPerEffect; ++i) Instantiate(effect, holder->GetTransform())->SetActive(true);
  // Keeps the first frames of the new copies out of what `measure` sees.
  Testing::Step(2);
  const auto result = measure();
  // The copies are children of the holder and go with it; the step after it gives the engine a
  // frame to finish before the next measurement.
  DestroyImmediate(holder);
  Testing::Step();
  return result;
}

/// Seconds for one tween in one frame, without drawing.
double CostPerTween(const GameObject& effect, int tweens) {
  return WhilePlaying(effect, tweens, [] { return Bench::Seconds([] { Testing::Step(kFrames); }); }) / kFrames / tweens;
}

void effects_growth(benchmark::State& state) {
  const Ref<GameObject> effect = Testing::Spawn(kEffect);
  // The template itself must not play, or it would add its tweens to every count.
  effect->SetActive(false);
  Bench::Compare(
      state, 1.5, [&] { return CostPerTween(*effect, 5000); }, [&] { return CostPerTween(*effect, 500); });
  // A single frame, counted after the warm-up steps, so the cost of creating the copies is left
  // out.
  const size_t allocations =
      WhilePlaying(*effect, 5000, [] { return Testing::AllocationsIn([] { Testing::Step(); }); });
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations > 0) state.SkipWithError("playing tweens allocate");
}
BENCHMARK(effects_growth)->Iterations(20);

}  // namespace
