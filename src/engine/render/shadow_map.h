// The sun's shadows: one depth picture, fitted to the near part of a camera's view.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Engine {

class Light;

class ShadowMap {
 public:
  /// Draws the casters and hands the painter what receivers need. False, with no work done, when nothing casts.
  bool Render(Painter& painter, const Camera& camera, const Light& sun, const PipelineAsset& pipeline);

 private:
  std::shared_ptr<RenderTexture> m_depth = std::make_shared<RenderTexture>(1, 1, 0, RenderTextureFormat::Depth);
  DrawList m_casters;
};

}  // namespace Engine
