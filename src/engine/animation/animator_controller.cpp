/*
 * Prepares a loaded controller for the animator and judges its conditions. `OnLoaded` resolves the
 * names in transitions to indices, hashes the state names and gathers the clips, so that stepping
 * needs no search by name. The indices are positions in `states` and `parameters`; reordering
 * either vector after loading would make them point at the wrong entry.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

// The first match wins, so a later item with a duplicate name cannot be reached by name.
template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

// `parameterIndex`, `toIndex` and `nameHash` are not among the fields, because `OnLoaded` derives
// them.
void DescribeParts() {
  using enum AnimatorParameter::Kind;
  using enum AnimatorCondition::Mode;
  Register<AnimatorParameter>("Engine.AnimatorParameter")
      .Field("name", &AnimatorParameter::name)
      .Field("kind", &AnimatorParameter::kind)
      .Field("value", &AnimatorParameter::value)
      .Enum<AnimatorParameter::Kind>("Kind", {{"Float", Float}, {"Int", Int}, {"Bool", Bool}, {"Trigger", Trigger}});
  Register<AnimatorCondition>("Engine.AnimatorCondition")
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("mode", &AnimatorCondition::mode)
      .Field("threshold", &AnimatorCondition::threshold)
      .Enum<AnimatorCondition::Mode>("Mode", {{"If", If},
                                              {"IfNot", IfNot},
                                              {"Greater", Greater},
                                              {"Less", Less},
                                              {"Equals", Equals},
                                              {"NotEqual", NotEqual}});
  Register<AnimatorTransition>("Engine.AnimatorTransition")
      .Field("to", &AnimatorTransition::to)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("exitTime", &AnimatorTransition::exitTime)
      .Field("duration", &AnimatorTransition::duration);
  Register<AnimatorState>("Engine.AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed)
      .Field("transitions", &AnimatorState::transitions)
      .Field("behaviours", &AnimatorState::behaviours);
  Register<AnimatorLayer>("Engine.AnimatorLayer")
      .Field("name", &AnimatorLayer::name)
      .Field("states", &AnimatorLayer::states)
      .Field("anyState", &AnimatorLayer::anyState);
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // The CRC-32 of an empty name is 0, which is also the hash in the blank info for a layer that
  // does not exist. The first test keeps those two from matching.
  return !name.empty() && shortNameHash == Animator::StringToHash(name);
}

// Parameters of every kind arrive as a double, with flags and triggers as 0 or 1. `Greater` and
// `Less` are strict: an integer parameter with `Greater` 3 first holds at 4. `Equals` has no
// tolerance.
bool AnimatorCondition::HoldsFor(double value) const {
  switch (mode) {
    case Mode::If:
      return value != 0;
    case Mode::IfNot:
      return value == 0;
    case Mode::Greater:
      return value > threshold;
    case Mode::Less:
      return value < threshold;
    case Mode::Equals:
      return value == threshold;
    case Mode::NotEqual:
      return value != threshold;
  }
  // Reached only by a mode outside the enum, whose condition then never holds.
  return false;
}

std::optional<size_t> AnimatorLayer::FindState(std::string_view state) const { return IndexOf(states, state); }

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

std::shared_ptr<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  // Needs no null check, as `OnLoaded` adds only clips that exist.
  const auto found = std::ranges::find(m_clips, name, &AnimationClip::Name);
  return found == m_clips.end() ? nullptr : *found;
}

void AnimatorController::OnLoaded() {
  for (AnimatorLayer& layer : layers) {
    // The animator enters state 0 of each layer when it binds, so there has to be one.
    if (layer.states.empty()) throw Error("the layer \"{}\" has no state", layer.name);
    Link(layer, layer.anyState);
    for (AnimatorState& state : layer.states) {
      Link(layer, state.transitions);
      state.nameHash = Animator::StringToHash(state.name);
      // `Announce` calls through each pointer without a test, so null entries must go.
      std::erase(state.behaviours, nullptr);
      // Clips are compared by pointer, across all layers: states with A, B, none and A give A, B.
      // Two different clips of the same name both stay.
      if (state.clip && std::ranges::count(m_clips, state.clip) == 0) m_clips.push_back(state.clip);
    }
  }
}

void AnimatorController::Link(const AnimatorLayer& layer, std::vector<AnimatorTransition>& transitions) const {
  for (AnimatorTransition& transition : transitions) {
    // Searched in the transition's own layer, so a transition cannot lead into another one.
    // Parameters, in contrast, belong to the controller and are shared by its layers.
    transition.toIndex = Require(layer.FindState(transition.to), fmt::format("the state \"{}\"", transition.to));
    for (AnimatorCondition& condition : transition.conditions) {
      condition.parameterIndex =
          Require(FindParameter(condition.parameter), fmt::format("the parameter \"{}\"", condition.parameter));
    }
  }
}

void AnimatorStateInfo::Describe(Type<AnimatorStateInfo>& type) {
  type.ReadOnly("shortNameHash", &AnimatorStateInfo::shortNameHash)
      .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
      .ReadOnly("length", &AnimatorStateInfo::length)
      .ReadOnly("loop", &AnimatorStateInfo::loop)
      .Method("IsName", &AnimatorStateInfo::IsName);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Field("parameters", &AnimatorController::parameters)
      .Field("layers", &AnimatorController::layers)
      .Property("animationClips", &AnimatorController::Clips);
  // The parts have no `Describe` of their own, so they are registered together with the
  // controller.
  DescribeParts();
}

}  // namespace Engine
