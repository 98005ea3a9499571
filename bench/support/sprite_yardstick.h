// The least that GL itself needs to draw a crowd of sprites.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/bench_support.h"

namespace Bench {

using Sprites = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

/// Compares whole frames with one hand-written draw call of the same quads. The sprites share a texture, stand on level
/// ground, and are all that the last frame drew. Fails when the pictures differ, or a frame allocates or is not
/// batched.
void CompareWithOneDrawCall(benchmark::State& state, double target, const Engine::Camera& camera,
                            const Sprites& sprites);

}  // namespace Bench
