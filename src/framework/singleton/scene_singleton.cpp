/*
 * Finds one holder object by name or makes it, so `persistent` counts only for the call that makes
 * it.
 */
#include "framework/singleton/scene_singleton.h"

namespace Framework {

Engine::Transform& SingletonHolder(bool persistent) {
  constexpr const char* kName = "SceneSingleton";
  auto holder = Engine::GameObject::Find(kName);
  if (!holder) {
    holder = Engine::GameObject::Create(kName);
    if (persistent) Engine::DontDestroyOnLoad(holder);
  }
  return holder->GetTransform();
}

}  // namespace Framework
