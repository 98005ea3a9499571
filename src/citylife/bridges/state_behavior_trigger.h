// Reports an animator state's entry and exit to the scripts, through the animated object's `NativeEventsComp`.
#pragma once

#include "engine/animation/animator.h"
#include "framework/relays/native_events_comp.h"

namespace CityLife {

class StateBehaviorTrigger : public Engine::StateMachineBehaviour {
 public:
  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override {
    if (const auto relay = animator.GetComponent<Framework::NativeEventsComp>()) {
      relay->OnAnimatorStateEnter(state.shortNameHash, layer);
    }
  }

  void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override {
    if (const auto relay = animator.GetComponent<Framework::NativeEventsComp>()) {
      relay->OnAnimatorStateExit(state.shortNameHash, layer);
    }
  }
};

}  // namespace CityLife
