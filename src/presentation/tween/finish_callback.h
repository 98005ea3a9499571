// What a tween calls when it ends, in a form that content can state.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/argument.h"
#include "engine/scene/object.h"

namespace Yelk {

struct FinishCallback {
  static void Describe(Engine::Type<FinishCallback>& type);

  /// Does nothing once the target is gone, and throws when it has no such method.
  void Execute() const;

  /// The arguments play no part.
  bool operator==(const FinishCallback& other) const {
    return target == other.target && methodName == other.methodName;
  }

  /// A component; or an object, whose own methods come before those of its components.
  Engine::Ref<Engine::Object> target;
  std::string methodName;
  std::vector<Engine::Argument> parameters = {};
  bool oneShot = false;
};

}  // namespace Yelk
