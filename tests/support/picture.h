// For tests that draw off screen and look at chosen pixels.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_support.h"

namespace Testing {

constexpr Engine::Color kBlack = Engine::Color::Black();
constexpr Engine::Color kWhite = Engine::Color::White();
constexpr Engine::Color kRed{1, 0, 0};
constexpr Engine::Color kGreen{0, 1, 0};
constexpr Engine::Color kBlue{0, 0, 1};

/// From now on every frame is drawn, with no display.
void OpenWindow(int width = 64, int height = 64);

/// A main camera on black that looks along +z, with a unit for each of the screen's pixels: the point (x, y, z) shows
/// at pixel (x, y) for z from -99 to 900.
Engine::Ref<Engine::Camera> MakePixelCamera();
/// A new material of that colour.
std::shared_ptr<Engine::Material> MakeMaterial(Engine::Color color,
                                               std::string_view shader = Engine::BuiltinShaders::kUnlit);
/// An upright quad that faces -z.
Engine::Ref<Engine::MeshRenderer> MakeQuad(Engine::Rect area, float z, std::shared_ptr<Engine::Material> material);

/// Runs a frame, and answers its picture.
Engine::Bitmap DrawFrame();
/// `EXPECT_TRUE(Shows(picture, x, y, kRed))`; pixels count from the bottom left, and alpha is not compared.
testing::AssertionResult Shows(const Engine::Bitmap& picture, int x, int y, Engine::Color expected,
                               float tolerance = 0.02f);

}  // namespace Testing
