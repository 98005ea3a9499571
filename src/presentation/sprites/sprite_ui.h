// Fits a tree of world sprites, such as a building, into the interface.
#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"

namespace Presentation {

/// Works on the child "sprite" and that one's direct children, and throws when it is missing.
class SpriteUI : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<SpriteUI>& type);

  /// Also that of its own object. Throws for an unknown name.
  void SetLayer(std::string_view layer);
  void SetScale(float scale);
  /// "sprite" gets the order after `layer`, and its children the one after that.
  void SetOrderLayer(int layer);
  /// Back to the default material, seen as `inMask` says: 0 anywhere, 1 inside a mask, 2 outside. The flag has no
  /// effect.
  void SetMaterialsNormal(bool isNormal, int inMask);

 private:
  Engine::Transform& SpriteChild() const;
};

}  // namespace Presentation
