// The renderers that one point of view sees, and their order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/pipeline.h"

namespace Engine {

class Renderer;

/// Holds plain pointers: fill and draw it within one `DrawingScope`.
class DrawList {
 public:
  enum class Purpose { Picture, ShadowCasters };

  /// The tags of the passes that cameras draw.
  static std::span<const PropertyId> ForwardTags();

  void Cull(const View& view, const Frustum& frustum, int layer_mask, Purpose purpose);
  /// The screen overlays, to be drawn with `SortingCriteria::Transparent`.
  void CollectOverlays();
  void Draw(Painter& painter, const PassChoice& passes, SortingCriteria sorting, const FilteringSettings& filtering);

  bool IsEmpty() const { return m_items.empty(); }
  bool ReadsSceneDepth() const;

 private:
  /// One material of one renderer.
  struct Item {
    Renderer* renderer;
    const Material* material;
    float depth;
    uint32_t rendering_layers;
    int32_t material_index;
    int16_t order;
    int16_t queue;
    int32_t layer_bit;
  };

  struct Ranked {
    uint64_t key;
    const Item* item;
  };

  void Add(Renderer& renderer, float depth);
  static uint64_t KeyOf(const Item& item, SortingCriteria sorting);
  void SortRanked();

  std::vector<Item> m_items;
  std::vector<Ranked> m_ranked;
  std::vector<Ranked> m_spare;
};

}  // namespace Engine
