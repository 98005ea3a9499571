// Watches whether the device has a network.
#pragma once

#include "engine/base/event.h"
#include "engine/device/device.h"
#include "engine/scene/behaviour.h"

namespace App {

/// Its clock is the time since the scene was loaded, so after a load the next sample waits for that to catch up.
class NetworkMonitor : public Engine::Behaviour {
 public:
  /// Made on first use, on a persistent object.
  static NetworkMonitor& Instance();

  void Pause() { _paused = true; }
  void UnPause();

  void Start() override;
  void Update() override;

  Engine::Event<void(Engine::NetworkReachability)> onReachabilityChanged;
  Engine::NetworkReachability reachability = Engine::NetworkReachability::NotReachable;
  float sampleTime = 0.5f;

 private:
  double _time = 0;
  bool _paused = false;
};

}  // namespace App
