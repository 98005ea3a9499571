// How the boot screens find the elements of their templates.
#pragma once

#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace App {

/// A child that a boot screen looks up by its path, and the class of the component that it needs there. The packer
/// checks the same list.
struct ChildPart {
  std::string_view path;
  const Engine::TypeInfo* type;
};

/// The component of `type` on the child at `path`. Throws, naming both, when there is none.
inline Engine::Ref<Engine::Component> RequireChild(const Engine::Transform& root, std::string_view path,
                                                   const Engine::TypeInfo& type) {
  const Engine::Ref<Engine::Transform> child = root.Find(path);
  const Engine::Ref<Engine::Component> component = child ? child->GetGameObject().GetComponent(type) : nullptr;
  if (!component) throw Engine::Error("{} has no {} at {}", root.Name(), type.Name(), path);
  return component;
}

/// Each of `parts` that `root` lacks, as "no <class> at <path>", in the order of `parts`; empty when it has them all.
std::vector<std::string> MissingParts(const Engine::Transform& root, const std::vector<ChildPart>& parts);

/// "<class> at <path>" for each of `parts`, joined by ", ": what a screen needs, for a message that says so.
std::string ListParts(const std::vector<ChildPart>& parts);

template <class T>
Engine::Ref<T> RequireChild(const Engine::Transform& root, std::string_view path) {
  return RequireChild(root, path, Engine::TypeOf<T>()).template As<T>();
}

}  // namespace App
