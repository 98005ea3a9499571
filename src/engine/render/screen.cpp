/*
 * Takes the screen's size from the one lasting texture that holds its picture, so that size and
 * picture cannot disagree.
 */
#include "engine/render/screen.h"

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

struct ScreenTarget {
  std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(Screen::kFirstWidth, Screen::kFirstHeight);
};

}  // namespace

const std::shared_ptr<RenderTexture>& Screen::Target() { return Lasting<ScreenTarget>().texture; }

int Screen::Width() { return Target()->Width(); }

int Screen::Height() { return Target()->Height(); }

Vector2 Screen::Size() { return Target()->Size(); }

// Resizes the texture in place, so those who already hold `Target()` keep the right one.
void Screen::SetSize(int width, int height) { Target()->Resize(width, height); }

void Screen::Describe(Type<Screen>& type) {
  type.StaticProperty("width", &Width).StaticProperty("height", &Height).StaticProperty("vSyncCount", &vSyncCount);
}

}  // namespace Engine
