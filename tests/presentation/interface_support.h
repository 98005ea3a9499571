// Small UI packages and a camera, for the tests of what stands on the toolkit.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/toolkit/stage.h"
#include "support/content_support.h"

namespace Testing {

inline std::string WhitePng(int side) {
  return Engine::Bitmap{side, side, 4, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 255)}.EncodePng();
}

/// A WAV file of one silent sample.
inline std::string SilentWav() {
  using namespace std::string_literals;
  return "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xAC\0\0\2\0\x10\0data\2\0\0\0\0\0"s;
}

/// Looks along +z at the origin, which is at (667, 375) on the screen, with 100 pixels to the unit.
inline Engine::Ref<Engine::Camera> MakeMainCamera() {
  const auto camera = Make<Engine::Camera>("Main Camera");
  camera->GetGameObject().SetTag("MainCamera");
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->orthographic = true;
  camera->orthographicSize = 3.75f;
  Engine::Toolkit::Stage::SetDesignSize(1334, 750);
  return camera;
}

}  // namespace Testing
