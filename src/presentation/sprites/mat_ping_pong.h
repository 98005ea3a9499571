// The hook on an object that may hide a camera's subject.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Material;
}

namespace Presentation {

/// It keeps the state and lets the scripts hear of each entry; it changes no material.
class MatPingPong : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<MatPingPong>& type);

  /// From the first call on, its renderer no longer shares its materials.
  void EnterBlockOut();
  void ExitBlockOut() { isTransparent = false; }
  bool IsTransparent() const { return isTransparent; }

 private:
  std::optional<std::vector<std::shared_ptr<Engine::Material>>> materials;
  bool isTransparent = false;
};

}  // namespace Presentation
