// Names for the 32 layers that cameras and casts select by mask.
#pragma once

#include <string_view>

/// Built in are 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI". A game names more in its
/// settings asset "Layers": {"type": "Layers", "names": {"FogCollider": 8}}.
namespace Engine::Layers {

constexpr int kCount = 32;
constexpr int kIgnoreRaycast = 2;
constexpr int kUI = 5;
constexpr int kEverything = -1;

/// -1 for an unknown name.
int Find(std::string_view name);
/// Empty for a layer without one.
std::string_view NameOf(int layer);
/// Throws outside 0 to 31.
void Define(std::string_view name, int layer);

/// 0 for a layer out of range.
constexpr int Mask(int layer) { return layer >= 0 && layer < kCount ? static_cast<int>(1u << layer) : 0; }
constexpr bool InMask(int layer, int mask) { return (Mask(layer) & mask) != 0; }

}  // namespace Engine::Layers
