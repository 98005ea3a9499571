// Draws one camera: shadows, the opaque and transparent queues, the features' passes and post-processing.
#pragma once

#include <memory>

#include "engine/render/command_buffer.h"
#include "engine/render/draw_list.h"
#include "engine/render/shadow_map.h"

namespace Engine {

/// Keeps its lists and intermediate pictures from one camera to the next.
class CameraRenderer {
 public:
  explicit CameraRenderer(Painter& painter) : m_painter(painter) {}

  /// A base camera and then its stack. Call it inside a `DrawingScope`.
  void RenderStack(const Camera& base, const PipelineAsset& pipeline);

 private:
  void Render(const Camera& camera, CameraRenderType render_type);
  void CollectPasses(CameraRenderType render_type);
  void PublishLight();
  void BeginPicture();
  void RunPassesBefore(int event);
  void DrawQueues(int first, int last, SortingCriteria sorting);
  void CopySceneDepth();
  void PostProcess();

  Painter& m_painter;
  DrawList m_visible;
  ShadowMap m_shadowMap;
  CommandBuffer m_passCommands;
  std::shared_ptr<RenderContext> m_context = std::make_shared<RenderContext>();
  std::shared_ptr<RenderingData> m_data = std::make_shared<RenderingData>();
  std::shared_ptr<PassQueue> m_queue = std::make_shared<PassQueue>();
  std::shared_ptr<RenderTexture> m_sceneDepth = std::make_shared<RenderTexture>(1, 1, 0, RenderTextureFormat::Depth);
  RenderTexture m_sceneColor{1, 1, 0};

  // Of the camera in hand.
  const PipelineAsset* m_pipeline = nullptr;
  const RenderTexture* m_target = nullptr;
  const Camera* m_camera = nullptr;
  size_t m_nextPass = 0;
};

}  // namespace Engine
