/*
 * Sets up an off-screen picture in which world units and pixels coincide, so a test can place a
 * quad by its pixel area and then ask for the colour at a point. The window has to be open before
 * a frame is drawn, and the camera must be made after the screen has its size, because it is
 * fitted to that size once.
 */
#include "support/picture.h"

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace Testing {

using Engine::Color;
using Engine::Ref;

void OpenWindow(int width, int height) {
  Engine::Screen::SetSize(width, height);
  Engine::Window::Open(true);
}

Ref<Engine::Camera> MakePixelCamera() {
  const Engine::Vector2 center = Engine::Screen::Size() / 2;
  const auto camera = Make<Engine::Camera>("Camera");
  camera->GetGameObject().SetTag("MainCamera");
  camera->GetTransform().SetPosition({center.x, center.y, -100});
  camera->orthographic = true;
  // The orthographic size is half the visible height: with 64 pixels it is 32, and around the
  // centre at 32 the camera sees y from 0 to 64.
  camera->orthographicSize = center.y;
  camera->backgroundColor = kBlack;
  return camera;
}

std::shared_ptr<Engine::Material> MakeMaterial(Color color, std::string_view shader) {
  auto material = Engine::Material::Create(shader);
  material->SetMainColor(color);
  return material;
}

Ref<Engine::MeshRenderer> MakeQuad(Engine::Rect area, float z, std::shared_ptr<Engine::Material> material) {
  const auto quad = Engine::CreatePrimitive(Engine::PrimitiveType::Quad)->GetComponent<Engine::MeshRenderer>();
  // The primitive is centred on its position and one unit wide, so an area from x = 10 to 30
  // becomes position 20 and scale 20.
  quad->GetTransform().SetPosition({area.Center().x, area.Center().y, z});
  quad->GetTransform().SetLocalScale({area.width, area.height, 1});
  quad->SetSharedMaterial(std::move(material));
  return quad;
}

Engine::Bitmap DrawFrame() {
  Step();
  return Engine::Screen::Target()->Read();
}

testing::AssertionResult Shows(const Engine::Bitmap& picture, int x, int y, Color expected, float tolerance) {
  const Color actual = picture.Get(x, y).ToColor();
  const Color off = actual - expected;
  // A point outside the picture fails whatever colour is expected. Inside, the channel that is
  // furthest off decides: with a tolerance of 0.02, a red of 0.985 passes for 1 and 0.97 does not.
  const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
  if (inside && std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << fmt::format("pixel ({}, {}) is {}, not {}", x, y, ToText(actual),
                                                    ToText(expected));
}

}  // namespace Testing
