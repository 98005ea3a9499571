/*
 * Gathers quads into batches of one texture and one material, which Draw hands to the painter in
 * the order they were begun. Add looks back from the newest batch for one to join, or else begins
 * another. Only the first m_used batches count; those behind them are kept so that their vectors
 * can be filled again without allocating.
 */
#include "engine/ui/core/quad_list.h"

#include <algorithm>

#include "engine/base/lasting.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr size_t kReorderReach = 8;  // Batches.

struct SharedMaterial {
  std::shared_ptr<Material> material = Material::Create("Engine/Interface");
};

Rect BoundsOfQuad(const QuadList::Quad& quad) {
  const auto& [a, b, c, d] = quad.points;
  return Rect::FromMinMax(Min(Min(a, b), Min(c, d)), Max(Max(a, b), Max(c, d)));
}

}  // namespace

const std::shared_ptr<Material>& QuadList::DefaultMaterial() { return Lasting<SharedMaterial>().material; }

void QuadList::Clear() {
  for (Batch& batch : m_batches) batch.texture.reset();
  // The old quads stay in place until Add takes their batch up again and clears them.
  m_used = 0;
}

void QuadList::Add(const Quad& quad, const std::shared_ptr<Texture>& texture, const Material* material, bool reorder) {
  // One such corner would spoil the bounds of the whole batch, on which the overlap test relies.
  if (!std::ranges::all_of(quad.points, IsFinite<Vector2>)) return;
  const Rect bounds = BoundsOfQuad(quad);
  // A reach of 1 looks at the newest batch only, which keeps the exact order of drawing.
  Batch* batch = FindBatch(texture.get(), material, bounds, reorder ? kReorderReach : 1);
  if (batch) {
    batch->bounds = Rect::FromMinMax(Min(batch->bounds.Min(), bounds.Min()), Max(batch->bounds.Max(), bounds.Max()));
  } else {
    if (m_used == m_batches.size()) m_batches.emplace_back();
    batch = &m_batches[m_used++];
    batch->texture = texture;
    batch->material = material;
    batch->bounds = bounds;
    batch->quads.clear();
  }
  batch->quads.push_back(quad);
}

void QuadList::Draw(Painter& painter, const Paint& paint, const Matrix4& to_world) const {
  for (const Batch& batch : std::span(m_batches).first(m_used)) {
    // A fresh copy for each batch, so that one batch's material does not carry over to the next.
    Paint own = paint;
    own.texture = batch.texture ? batch.texture.get() : Texture2D::White().get();
    if (batch.material) own.material = batch.material;
    auto vertex = painter.Quads(own, batch.quads.size()).begin();
    for (const Quad& quad : batch.quads) {
      for (size_t corner = 0; corner < quad.points.size(); ++corner) {
        const Vector2 point = quad.points[corner];
        *vertex++ = {to_world.MultiplyPoint({point.x, point.y, 0}), quad.uv[corner], quad.color};
      }
    }
  }
}

QuadList::Batch* QuadList::FindBatch(const Texture* texture, const Material* material, const Rect& bounds,
                                     size_t reach) {
  for (size_t back = 1; back <= std::min(reach, m_used); ++back) {
    Batch& batch = m_batches[m_used - back];
    // Tested before the overlap, since a quad that joins a batch is still drawn after those
    // already in it. Passing over a batch that it overlaps would put it underneath: with batches A
    // and B, a quad of A's kind joins A only if it is clear of B's bounds.
    if (batch.texture.get() == texture && batch.material == material) return &batch;
    if (batch.bounds.Overlaps(bounds)) break;
  }
  return nullptr;
}

}  // namespace Engine
