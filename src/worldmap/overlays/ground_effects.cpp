/*
 * Holds independent helpers for things on the ground: one measures a group of trees, one keeps two
 * objects over the same point, and two pass values to shaders. The shader helpers write to a
 * renderer's property block, which they clear first, so values set there by others are lost; the
 * tiling can go to the shader globals instead.
 */
#include "worldmap/overlays/ground_effects.h"

#include <limits>

#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/transform.h"

namespace WorldMap {

using Engine::kVisibleToLua;

void GroveTree::Describe(Engine::Type<GroveTree>& type) {
  type.Field("LeftBottom", &GroveTree::LeftBottom, kVisibleToLua)
      .Field("RightTop", &GroveTree::RightTop, kVisibleToLua)
      .Method("CalculateRect", &GroveTree::CalculateRect)
      .Method("ToVector3", &GroveTree::ToVector3);
}

void GroveTree::CalculateRect() {
  // The corners start crossed so that the first vertex replaces both: after a lone vertex at x 3,
  // z 5, each corner is (3, 5).
  LeftBottom = Engine::Vector2::One() * std::numeric_limits<float>::max();
  RightTop = -LeftBottom;
  for (const auto& filter : GetComponents<Engine::MeshFilter>(Engine::Search::ActiveChildren)) {
    if (!filter->SharedMesh()) continue;
    for (const Engine::Vector3 vertex : filter->SharedMesh()->Vertices()) {
      LeftBottom = Min(LeftBottom, vertex.XZ());
      RightTop = Max(RightTop, vertex.XZ());
    }
  }
}

void Flow3DPos::Describe(Engine::Type<Flow3DPos>& type) {
  type.Field("invert", &Flow3DPos::invert, kVisibleToLua).Field("m_target", &Flow3DPos::m_target, kVisibleToLua);
}

void Flow3DPos::Update() {
  if (!m_target) return;
  const Engine::Transform& leader = invert ? GetTransform() : *m_target;
  Engine::Transform& follower = invert ? *m_target : GetTransform();
  // Only x and z are taken from the leader. With the leader at (4, 9, 7), a follower at height 2
  // moves to (4, 2, 7).
  follower.SetPosition(OnGround(leader.Position().XZ(), follower.Position().y));
}

void FlowDirection::Describe(Engine::Type<FlowDirection>& type) {
  type.Field("m_plane", &FlowDirection::m_plane, kVisibleToLua)
      .Method("SetFlowDirection", &FlowDirection::SetFlowDirection);
}

Engine::Ref<Engine::MeshRenderer> FlowDirection::PlaneRenderer() const {
  return m_plane ? m_plane->GetComponent<Engine::MeshRenderer>() : nullptr;
}

void FlowDirection::SetFlowDirection(float direction) {
  const auto renderer = PlaneRenderer();
  if (!renderer) return;
  // The copy must be made before the block is cleared, and only once; a later call would otherwise
  // store a block that this method had already changed.
  if (!m_originalBlock) m_originalBlock = renderer->PropertyBlock();
  renderer->PropertyBlock().Clear();
  renderer->PropertyBlock().SetFloat("_FlowDirection", direction);
}

void FlowDirection::RestoreFlowDirection() {
  // Does nothing until a direction has been set. The copy is kept afterwards, so the direction can
  // be set and restored repeatedly.
  if (const auto renderer = PlaneRenderer(); renderer && m_originalBlock) renderer->PropertyBlock() = *m_originalBlock;
}

void YelkSplatTiling::Describe(Engine::Type<YelkSplatTiling>& type) {
  type.Field("isGlobal", &YelkSplatTiling::isGlobal, kVisibleToLua)
      .Field("tiling", &YelkSplatTiling::tiling, kVisibleToLua)
      .Method("ApplyTiling", &YelkSplatTiling::ApplyTiling);
}

void YelkSplatTiling::ApplyTiling() const {
  const Engine::PropertyId name("_YelkSplatTiling");
  // The global branch leaves the property blocks of renderers alone; the other one needs a
  // renderer on this object and does nothing without it.
  if (isGlobal) {
    Engine::Shader::Globals().SetFloatArray(name, tiling);
  } else if (const auto renderer = GetComponent<Engine::Renderer>()) {
    renderer->PropertyBlock().Clear();
    renderer->PropertyBlock().SetFloatArray(name, tiling);
  }
}

}  // namespace WorldMap
