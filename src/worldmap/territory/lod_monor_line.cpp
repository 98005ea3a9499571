/*
 * Draws one border as a ribbon whose width and dashes grow in whole levels with the zoom.
 * UpdateWidth reads the level from a curve and stops there if it equals that of the last build.
 * Otherwise it picks the points and the material and has LinePolygon refill the mesh. Init must
 * come first, as it supplies the points and forces the first build.
 */
#include "worldmap/territory/lod_monor_line.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "framework/utils/common.h"
#include "worldmap/territory/line_polygon.h"

namespace WorldMap {
namespace {

using Engine::kVisibleToLua;

constexpr float kLongestDash = 4;  // A longer one is drawn solid.
constexpr float kThinnestWithCorners = 2;
constexpr int kExtraSmoothingPasses = 2;
constexpr float kNearestInactiveDxf = 250;
constexpr float kFarthestInactiveDxf = 3000;

bool IsWhite(Engine::Color c) {
  return Approximately(Engine::Vector4{c.r, c.g, c.b, c.a}, Engine::Vector4{1, 1, 1, 1});
}

}  // namespace

void LodMonorLine::Describe(Engine::Type<LodMonorLine>& type) {
  type.Field("m_scale_curve", &LodMonorLine::m_scale_curve, kVisibleToLua)
      .Field("m_tile_factor", &LodMonorLine::m_tile_factor, kVisibleToLua)
      .Field("m_activeMaterial", &LodMonorLine::m_activeMaterial, kVisibleToLua)
      .Field("m_inActiveMaterial", &LodMonorLine::m_inActiveMaterial, kVisibleToLua)
      .Field("m_disbleMaterial", &LodMonorLine::m_disbleMaterial, kVisibleToLua)
      .Field("m_meshFilter", &LodMonorLine::m_meshFilter, kVisibleToLua)
      .Field("m_meshRenderer", &LodMonorLine::m_meshRenderer, kVisibleToLua)
      .Method("Init", &LodMonorLine::Init)
      .Method("UpdateWidth", &LodMonorLine::UpdateWidth)
      .Method("SetCanUpdate", &LodMonorLine::SetCanUpdate);
}

void LodMonorLine::Init(LinePoints pos_array, Engine::Color color, float uvStep, float width, float smooth_distance,
                        std::string type_name) {
  m_posArray = std::move(pos_array);
  m_color = color;
  m_uvStep = uvStep;
  m_width = width;
  m_smoothDistance = smooth_distance;
  typeName = std::move(type_name);
  m_smoothPosArray.reset();
  // Differs from the levels in use, so that UpdateWidth does not take the last border's mesh for a
  // current one. m_usingMaterial stays, since the renderer still has that material.
  m_oldLodWidth = -1;
  m_canUpdate = m_inited = true;
  UpdateWidth();
}

void LodMonorLine::UpdateLod() {
  // Before Init there is no list of points, which Points requires.
  if (m_inited) UpdateWidth();
}

void LodMonorLine::UpdateWidth() {
  const float dxf = Client::Common::GetLodDistance();
  m_lodWidth = Engine::Mathf::FloorToInt(m_scale_curve.Evaluate(dxf));
  // While updates are held, m_oldLodWidth keeps the level of the mesh on show, so the first
  // UpdateWidth after the release catches up.
  if (!m_canUpdate || m_lodWidth == m_oldLodWidth) return;
  m_oldLodWidth = m_lodWidth;

  const auto level = static_cast<float>(m_lodWidth);
  float width = level * m_width;
  // With a step of 1 and a factor of 0.5, level 3 gives dashes of 1.5; level 10 gives 5, above the
  // limit, so the line turns solid.
  float dash = m_uvStep > 0 ? level * m_uvStep * m_tile_factor : 0;
  if (dash > kLongestDash) dash = 0;
  const std::vector<Engine::Vector2>& points = Points(dash > 0 || width < kThinnestWithCorners);
  ChooseMaterial(dash > 0);

  // Only a change of level gets here, so the line shows or hides at the first one beyond the band's edge.
  if (typeName == "inactive" && (dxf < kNearestInactiveDxf || dxf > kFarthestInactiveDxf)) width = dash = 0;
  // A width of 0 puts both edges in the same place, so a hidden line keeps its mesh but covers no
  // area.
  LinePolygon::CreateMesh(*m_meshFilter->GetMesh(), points, width, m_color, dash);
}

const std::vector<Engine::Vector2>& LodMonorLine::Points(bool smoothed) {
  const std::vector<Engine::Vector2>& points = Engine::Require(m_posArray, "the line's list of points");
  if (!smoothed) return points;
  // Smoothed when first needed and kept until the next Init, so later changes of level reuse it.
  if (!m_smoothPosArray) m_smoothPosArray = Client::Common::SmoothLine(points, m_smoothDistance, kExtraSmoothingPasses);
  return *m_smoothPosArray;
}

// The colour matters for dashed lines only; solid ones share one material.
void LodMonorLine::ChooseMaterial(bool dashed) {
  const auto& dashedMaterial = IsWhite(m_color) ? m_disbleMaterial : m_inActiveMaterial;
  const auto& material = dashed ? dashedMaterial : m_activeMaterial;
  if (material == m_usingMaterial) return;
  m_meshRenderer->SetSharedMaterial(material);
  m_usingMaterial = material;
}

}  // namespace WorldMap
