// How the boot screens find the elements of their templates.
#pragma once

#include "engine/base/error.h"
#include "engine/scene/transform.h"

namespace App {

/// The `T` on the child at `path`. Throws, naming both, when there is none.
template <class T>
Engine::Ref<T> RequireChild(const Engine::Transform& root, std::string_view path) {
  const Engine::Ref<Engine::Transform> child = root.Find(path);
  const Engine::Ref<T> component = child ? child->GetComponent<T>() : nullptr;
  if (!component) throw Engine::Error("{} has no {} at {}", root.Name(), Engine::TypeOf<T>().Name(), path);
  return component;
}

}  // namespace App
