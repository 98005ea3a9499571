// A plain citizen: it pauses, walks its figure's route, pauses, and walks back.
#pragma once

#include "citylife/figures/city_state.h"
#include "citylife/figures/people.h"

namespace Client {

class PeopleFSM : public SceneFSM {
 public:
  static void Describe(Engine::Type<PeopleFSM>& type);

  void AddStates() override;

  Engine::Ref<CityLife::People> Owner;
};

class IdleMainState : public CityLife::RestingState<PeopleFSM> {
 public:
  void AddStates() override;
};

class SleepSubState : public CityLife::PauseState<PeopleFSM> {
  void OnPauseOver() override;
};

class ChoosePatrolPoint : public CityLife::CityState<PeopleFSM> {
 public:
  void Enter() override;
};

/// Walks from the route's first point to its second, and then reverses the whole route.
class PatrolMainState : public CityLife::WalkingState<PeopleFSM> {
 public:
  void Enter() override;
  void Execute() override;

 private:
  CityLife::People& Figure() const { return Engine::Require(Fsm().Owner, "the machine's Owner"); }
};

}  // namespace Client
