// What the states of all the city's machines share.
#pragma once

#include "engine/base/random.h"
#include "framework/fsm/scene_fsm.h"

namespace CityLife {

/// Seconds between manual steps while a figure rests, and while it walks.
inline constexpr float kRestingPace = 0.1f;
inline constexpr float kWalkingPace = 1;

/// A state, or with `BHState` a state with sub-states, that only ever belongs to a `Top` machine.
template <class Top, class Base = Client::Base::BState>
class CityState : public Base {
 protected:
  Top& Fsm() const { return static_cast<Top&>(*this->SuperMachine); }
};

/// A top-level state, which sets the pace of the manual step and notes when that last came.
template <class Top, class Base, const float& kPace>
class PacedState : public CityState<Top, Base> {
 public:
  void Enter() override {
    Base::Enter();
    this->Fsm().SetUpdateFrequency(kPace);
    NoteManualStep();
  }
  void ManualExecute() override {
    Base::ManualExecute();
    NoteManualStep();
  }

 private:
  void NoteManualStep() {
    _manualExecuteRate = this->Fsm().ManualUpdateFrequency;
    _prevManualExecuteTime = Engine::Time::Unix();
  }

  float _manualExecuteRate = 0;
  double _prevManualExecuteTime = 0;
};

template <class Top>
using RestingState = PacedState<Top, Client::Base::BHState, kRestingPace>;
template <class Top>
using WalkingState = PacedState<Top, Client::Base::BState, kWalkingPace>;

/// A pause of two to three scaled seconds.
template <class Top>
class PauseState : public CityState<Top> {
 public:
  void Enter() override { sleepTime = Engine::Random::Range(kShortest, kLongest); }
  void Execute() override {
    sleepTime -= Engine::Time::Delta();
    if (sleepTime <= 0) OnPauseOver();
  }

 protected:
  virtual void OnPauseOver() = 0;

 private:
  static constexpr float kShortest = 2;
  static constexpr float kLongest = 3;

  float sleepTime = 0;
};

}  // namespace CityLife
