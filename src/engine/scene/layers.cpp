/*
 * Keeps one table of 32 names indexed by layer; lookups scan it upwards, so the lowest layer wins
 * where names repeat.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/error.h"
#include "engine/base/lasting.h"

namespace Engine::Layers {
namespace {

struct Table {
  std::array<std::string, kCount> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

}  // namespace

int Find(std::string_view name) {
  const auto& names = Lasting<Table>().names;
  const auto layer = std::ranges::find(names, name) - names.begin();
  // An empty name would match an unnamed layer such as 3, and a miss gives 32; both become -1.
  return name.empty() || layer == kCount ? -1 : static_cast<int>(layer);
}

std::string_view NameOf(int layer) { return Mask(layer) ? std::string_view(Lasting<Table>().names.at(layer)) : ""; }

void Define(std::string_view name, int layer) { At(Lasting<Table>().names, layer) = name; }

}  // namespace Engine::Layers
