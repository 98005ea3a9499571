// A trigger volume that hands whatever enters it, stays in it or leaves it to a script.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"

namespace CityLife {

// Keeps one callback for each of the three trigger events and passes the other collider straight
// to it. The volume does no filtering of its own, so a callback must itself tell which colliders
// matter.
class ShadowAreaTrigger : public Engine::Behaviour, public Engine::TriggerListener {
 public:
  static void Describe(Engine::Type<ShadowAreaTrigger>& type);

  using TriggerCallbackFunc = Engine::Callback<void(Engine::Collider& other)>;

  // There is a single slot for each event, so setting a callback replaces the one before.
  void SetCollisionEnterCb(TriggerCallbackFunc callback) { enterCb = std::move(callback); }
  void SetCollisionLeaveCb(TriggerCallbackFunc callback) { leaveCb = std::move(callback); }
  void SetCollisionStayCb(TriggerCallbackFunc callback) { stayCb = std::move(callback); }
  void ClearCallbacks() { enterCb = leaveCb = stayCb = nullptr; }

  void OnTriggerEnter(Engine::Collider& other) override { enterCb(other); }
  void OnTriggerStay(Engine::Collider& other) override { stayCb(other); }
  void OnTriggerExit(Engine::Collider& other) override { leaveCb(other); }
  // Lets go of the script's functions when the component ends, rather than when its memory is
  // freed.
  void OnDestroy() override { ClearCallbacks(); }

 private:
  TriggerCallbackFunc enterCb;
  TriggerCallbackFunc leaveCb;
  TriggerCallbackFunc stayCb;
};

}  // namespace CityLife
