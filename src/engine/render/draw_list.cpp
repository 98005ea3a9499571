/*
 * Gathers the renderers that a view can see as one item per material, then filters, sorts and
 * draws them. Cull or CollectOverlays fills the list, and Draw may then run several times on it
 * with different queues and criteria. Each Draw packs its order into a 64-bit key, so that sorting
 * compares plain integers. The sort buffers are members and keep their memory between calls.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/render/drawing_scope.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/layers.h"

namespace Engine {
namespace {

// A sort key holds the sorting order, the queue, and then the depth or the opaque grouping.
constexpr int kOrderShift = 48;
// The order takes bits 48 to 63, the queue 32 to 47, and the low 32 bits rank items within a
// queue. A higher sorting order therefore outweighs any queue.
constexpr int kQueueShift = 32;
// Ids are cut to 12 bits, so 1 and 4097 share a group. That can only mix their draws, not lose
// any.
constexpr int kGroupBits = 12;
constexpr int kCoarseDepthBits = 32 - 2 * kGroupBits;

/// Rises with the number.
uint32_t OrderedBits(float number) {
  // Positive floats already rise as integers and get the top bit to lie above the negative ones.
  // Negative floats fall as integers, so all their bits are flipped: -2 becomes 0x3FFFFFFF, -1
  // becomes 0x407FFFFF and 1 becomes 0xBF800000.
  constexpr uint32_t kSign = 0x80000000;
  const auto bits = std::bit_cast<uint32_t>(number);
  return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

/// Equal materials and meshes together, and of those the nearer first, to spare pixels.
uint32_t OpaqueGrouping(uint32_t material, uint32_t mesh, float depth) {
  constexpr uint32_t kGroupMask = (1U << kGroupBits) - 1;
  constexpr float kStepsPerOctave = 16;
  // A logarithm spends the few bits evenly over near and far: depth 4 gives 32 and depth 8 gives
  // 48.
  const auto coarse = Mathf::ToInt<uint8_t>(std::log2(depth) * kStepsPerOctave);
  // Material in the top 12 bits, mesh in the next 12, depth in the last 8, so depth decides only
  // between items of the same groups.
  return ((material & kGroupMask) << kGroupBits | (mesh & kGroupMask)) << kCoarseDepthBits | coarse;
}

}  // namespace

std::span<const PropertyId> DrawList::ForwardTags() {
  static const PropertyId kTags[] = {PassTag::kForward, PassTag::kUnlit};
  return kTags;
}

// Replaces the previous contents. The depth is measured along the view direction and not as a
// straight distance.
void DrawList::Cull(const View& view, const Frustum& frustum, int layer_mask, Purpose purpose) {
  m_items.clear();
  for (Renderer* renderer : Renderer::All()) {
    if (!renderer || renderer->IsScreenOverlay()) continue;
    if (!Layers::InMask(renderer->GetGameObject().Layer(), layer_mask)) continue;
    // A shadow caster is judged as a whole by its first material: if that one is transparent, none
    // of its materials casts.
    if (purpose == Purpose::ShadowCasters &&
        (!renderer->castShadows || renderer->DrawnMaterial(0).GetRenderQueue() > RenderQueue::kLastOpaque)) {
      continue;
    }
    const Bounds bounds = renderer->WorldBounds();
    // A centre that is infinite or not a number would give no depth to sort by.
    if (!frustum.Touches(bounds) || !IsFinite(bounds.center)) continue;
    Add(*renderer, Dot(renderer->SortPoint(bounds) - view.position, view.forward));
  }
}

// All depths are 0, so overlays with equal order and queue keep the order of Renderer::All, as the
// sort is stable. The opaque grouping would take the logarithm of that 0.
void DrawList::CollectOverlays() {
  m_items.clear();
  for (Renderer* renderer : Renderer::All()) {
    if (renderer && renderer->IsScreenOverlay()) Add(*renderer, 0);
  }
}

void DrawList::Add(Renderer& renderer, float depth) {
  for (int index = 0; index < renderer.DrawCount(); ++index) {
    const Material& material = renderer.DrawnMaterial(index);
    // The sorting order is clamped before it is narrowed, so 40000 becomes 32767 and does not wrap
    // to a negative number.
    m_items.push_back({.renderer = &renderer,
                       .material = &material,
                       .depth = depth,
                       .rendering_layers = renderer.renderingLayerMask,
                       .material_index = index,
                       .order = static_cast<int16_t>(std::clamp(renderer.sortingOrder, INT16_MIN, INT16_MAX)),
                       .queue = static_cast<int16_t>(material.GetRenderQueue()),
                       .layer_bit = Layers::Mask(renderer.GetGameObject().Layer())});
  }
}

bool DrawList::ReadsSceneDepth() const {
  return std::ranges::any_of(m_items, [](const Item& item) { return item.material->GetShader()->ReadsSceneDepth(); });
}

uint64_t DrawList::KeyOf(const Item& item, SortingCriteria sorting) {
  // Flipping the bits puts the farthest first, as blending needs: depth 2 gives 0x3FFFFFFF, below
  // the 0x407FFFFF of depth 1.
  const uint32_t within = sorting == SortingCriteria::Transparent
                              ? ~OrderedBits(item.depth)
                              : OpaqueGrouping(item.material->SortId(), item.renderer->MeshSortId(), item.depth);
  // Subtracting INT16_MIN makes the order non-negative, so that it sorts as an unsigned number: -1
  // becomes 32767 and 0 becomes 32768.
  return static_cast<uint64_t>(item.order - INT16_MIN) << kOrderShift |
         static_cast<uint64_t>(item.queue) << kQueueShift | within;
}

// A radix sort: stable, with no allocation, and it passes over the bytes in which all keys agree.
void DrawList::SortRanked() {
  constexpr int kDigitBits = 8;
  constexpr uint64_t kDigitMask = (1 << kDigitBits) - 1;
  uint64_t differing = 0;
  // Collects the bits in which any key differs from the first. With an empty list the loop never
  // runs, so front() is not called.
  for (const Ranked& ranked : m_ranked) differing |= ranked.key ^ m_ranked.front().key;
  m_spare.resize(m_ranked.size());
  // Goes from the lowest byte to the highest. Each pass keeps the order of equal digits, so the
  // work of the earlier passes survives.
  for (int shift = 0; shift < std::numeric_limits<uint64_t>::digits; shift += kDigitBits) {
    if ((differing >> shift & kDigitMask) == 0) continue;
    uint32_t next[kDigitMask + 1] = {};
    for (const Ranked& ranked : m_ranked) ++next[ranked.key >> shift & kDigitMask];
    // Turns the counts into the start of each bucket: 2, 0, 3 becomes 0, 2, 2.
    std::exclusive_scan(std::begin(next), std::end(next), std::begin(next), 0U);
    for (const Ranked& ranked : m_ranked) m_spare[next[ranked.key >> shift & kDigitMask]++] = ranked;
    // The newest order is thus in m_ranked after every pass, however many are skipped.
    m_ranked.swap(m_spare);
  }
}

void DrawList::Draw(Painter& painter, const PassChoice& passes, SortingCriteria sorting,
                    const FilteringSettings& filtering) {
  m_ranked.clear();
  // Both buffers are reserved to the capacity of m_items, so they grow only when it has grown.
  m_ranked.reserve(m_items.capacity());
  m_spare.reserve(m_items.capacity());
  for (const Item& item : m_items) {
    if (item.queue >= filtering.firstQueue && item.queue <= filtering.lastQueue &&
        (item.layer_bit & filtering.layerMask) != 0 && (item.rendering_layers & filtering.renderingLayerMask) != 0) {
      // The pointer leads into m_items, which must not change until the drawing loop is done.
      m_ranked.push_back({KeyOf(item, sorting), &item});
    }
  }
  SortRanked();

  painter.SetPasses(passes);
  for (const Ranked& ranked : m_ranked) {
    Renderer& renderer = *ranked.item->renderer;
    const MaterialPropertyBlock& block = renderer.PropertyBlock();
    // An empty property block is passed as null, so the painter sees no overrides at all.
    const Paint paint{.material = ranked.item->material,
                      .properties = block.IsEmpty() ? nullptr : &block,
                      .receiveShadows = renderer.receiveShadows};
    GuardedDraw([&] { renderer.Draw(painter, paint, ranked.item->material_index); });
    painter.EndRenderer();
  }
  painter.SetPasses({});
}

}  // namespace Engine
