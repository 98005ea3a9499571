// Answers the engine's late requests for sprite atlases from the bundles.
#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace Content {

class AtlasManager {
 public:
  /// Subscribes, for the life of the process.
  AtlasManager();

  /// The atlas is never recycled. One that is missing is logged, and `action` is not called.
  static void OnAtlasRequested(const std::string& tag, const Engine::SpriteAtlas::Delivery& action);
};

}  // namespace Content
