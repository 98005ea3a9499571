/*
 * Samples the device's reachability at intervals and fires an event when it differs from the last
 * sample; a change that reverts between two samples goes unnoticed.
 */
#include "content/boot/network_monitor.h"

namespace App {

NetworkMonitor& NetworkMonitor::Instance() {
  static Engine::Ref<NetworkMonitor> instance;
  if (!instance) {
    instance = Engine::GameObject::Create("NetworkMonitor")->AddComponent<NetworkMonitor>();
    Engine::DontDestroyOnLoad(instance);
  }
  return *instance;
}

void NetworkMonitor::UnPause() {
  _paused = false;
  _time = Engine::Time::SinceSceneLoad();
}

void NetworkMonitor::Start() {
  // This is only the baseline: a device that is offline from the start fires no event.
  reachability = Engine::Device::Current().Reachability();
  _time = Engine::Time::SinceSceneLoad();
}

void NetworkMonitor::Update() {
  const double now = Engine::Time::SinceSceneLoad();
  if (_paused || now - _time < sampleTime) return;
  _time = now;
  const Engine::NetworkReachability sample = Engine::Device::Current().Reachability();
  if (sample == reachability) return;
  // Fired before the field is set, so a listener still reads the previous state in `reachability`.
  onReachabilityChanged.FireGuarded(sample);
  reachability = sample;
}

}  // namespace App
