#include "engine/render/shadow_map.h"

#include <algorithm>

#include "engine/render/light.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr int kLeastResolution = 16;
constexpr int kMostResolution = 4096;
/// Room for the rim in which the shaders fade shadows out.
constexpr float kMargin = 1.1f;
/// The map's side changes in this many steps to a doubling, so that it holds still while the camera turns a little.
constexpr float kSizeStepsPerOctave = 8;

/// The camera's view as far as `distance`, in the axes of the light.
Bounds ViewedBox(const Camera& camera, Quaternion light_rotation, float distance) {
  std::array<Vector3, 8> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector3 corner{static_cast<float>(i & 1), static_cast<float>(i >> 1 & 1),
                         i < 4 ? camera.nearClipPlane : distance};
    corners[i] = Inverse(light_rotation) * camera.ViewportToWorldPoint(corner);
  }
  return BoundsOf(corners);
}

/// Moves in whole texels, or the shadows' edges would crawl as the camera pans.
View LightView(const Camera& camera, Quaternion light_rotation, float distance, int resolution) {
  const Bounds box = ViewedBox(camera, light_rotation, distance);
  const auto stepped = [](float half) {
    return std::exp2(std::ceil(std::log2(half * kMargin) * kSizeStepsPerOctave) / kSizeStepsPerOctave);
  };
  const auto snapped = [&](float at, float half) {
    const float texel = 2 * half / static_cast<float>(resolution);
    return Mathf::Round(at / texel) * texel;
  };
  const Vector2 half{stepped(box.extents.x), stepped(box.extents.y)};
  const Vector3 center{snapped(box.center.x, half.x), snapped(box.center.y, half.y), box.center.z};
  // What stands between the view and the sun casts into it too.
  const Matrix4 projection = Matrix4::Ortho(-half.x, half.x, -half.y, half.y, -box.extents.z - distance, box.extents.z);
  return View::At(light_rotation * center, light_rotation, projection);
}

}  // namespace

bool ShadowMap::Render(Painter& painter, const Camera& camera, const Light& sun, const PipelineAsset& pipeline) {
  static const PropertyId kShadowMap("_ShadowMap");
  static const PropertyId kWorldToShadow("_WorldToShadow");
  static const PropertyId kShadowStrength("_ShadowStrength");

  const float distance = std::min(pipeline.shadowDistance, camera.farClipPlane);
  if (!sun.shadows || !(sun.shadowStrength > 0) || !(distance > camera.nearClipPlane)) return false;
  const int resolution = std::clamp(pipeline.shadowResolution, kLeastResolution, kMostResolution);
  const View view = LightView(camera, sun.GetTransform().Rotation(), distance, resolution);
  const Matrix4 view_projection = view.projection * view.worldToView;
  m_casters.Cull(view, Frustum::Of(view_projection), camera.cullingMask, DrawList::Purpose::ShadowCasters);
  if (m_casters.IsEmpty()) return false;

  m_depth->Resize(resolution, resolution);
  painter.SetTarget(*m_depth);
  painter.SetView(view);
  painter.Clear({}, true);
  m_casters.Draw(painter, {.tags = DrawList::ForwardTags(), .depth_only = true}, SortingCriteria::Opaque,
                 {.lastQueue = RenderQueue::kLastOpaque});

  const Vector3 half = Vector3::One() / 2;
  PropertyTable& values = painter.EngineValues();
  values.SetTexture(kShadowMap, m_depth);
  values.SetMatrix(kWorldToShadow, Matrix4::TRS(half, {}, half) * view_projection);
  values.SetFloat(kShadowStrength, Mathf::Clamp01(sun.shadowStrength));
  return true;
}

}  // namespace Engine
