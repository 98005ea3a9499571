// The picture that the window shows. It has a size with no window too.
#pragma once

#include <memory>

#include "engine/base/shared.h"
#include "engine/math/vector.h"

namespace Engine {

class RenderTexture;

struct Screen {
  static void Describe(Type<Screen>& type);

  static constexpr int kFirstWidth = 1334;
  static constexpr int kFirstHeight = 750;

  /// In pixels.
  static int Width();
  static int Height();
  static Vector2 Size();
  /// For the window, and for tests. Throws for a side outside 1 to `Bitmap::kMaxSide`.
  static void SetSize(int width, int height);

  /// What cameras with no target draw into; in a window, the window itself. Between frames it holds the last one.
  static const std::shared_ptr<RenderTexture>& Target();

  /// Above 0, a frame waits for the display before it is shown.
  static inline int vSyncCount = 0;
};

}  // namespace Engine
