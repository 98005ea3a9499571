/*
 * Draws a base camera and the overlays of its stack into one target, the base's texture or the
 * screen's. For each camera it collects the features' passes, renders shadows, culls, clears, and
 * then alternates between queued passes and the draw queues, with post-processing near the end.
 * All steps share one painter, so any step that changes its target or view must be followed by
 * BeginPicture. The light values are published once and serve the whole stack.
 */
#include "engine/render/camera_renderer.h"

#include <algorithm>

#include "engine/render/drawing_scope.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"

namespace Engine {

// m_pipeline and m_target are plain pointers without ownership, so the pipeline and the texture
// must outlive the call.
void CameraRenderer::RenderStack(const Camera& base, const PipelineAsset& pipeline) {
  m_pipeline = &pipeline;
  m_target = (base.targetTexture ? base.targetTexture : Screen::Target()).get();
  PublishLight();
  Render(base, CameraRenderType::Base);

  const std::vector<Ref<Camera>>& stack = base.cameraStack;
  for (auto entry = stack.begin(); entry != stack.end(); ++entry) {
    const Camera* overlay = entry->Get();
    // The search covers only the entries before this one, so a repeated camera counts at its first
    // place: in a stack of A, B, A the last A is found at the front and skipped. An empty
    // reference, a disabled camera or one that is not an overlay is passed over.
    if (overlay && overlay->IsActiveAndEnabled() && overlay->renderType == CameraRenderType::Overlay &&
        std::find(stack.begin(), entry, *entry) == entry) {
      Render(*overlay, CameraRenderType::Overlay);
    }
  }
}

void CameraRenderer::Render(const Camera& camera, CameraRenderType render_type) {
  const bool is_base = render_type == CameraRenderType::Base;
  const bool has_color = m_target->Format() != RenderTextureFormat::Depth;
  m_camera = &camera;
  m_painter.SetCamera(&camera);
  CollectPasses(render_type);

  const Ref<Light> sun = Light::Sun();
  // The shadow map is rendered only if every condition before it holds, so overlays and depth-only
  // targets go without shadows. It uses the same painter, which is why BeginPicture comes later.
  m_painter.SetShadowsOn(is_base && has_color && sun && m_shadowMap.Render(m_painter, camera, *sun, *m_pipeline));
  m_visible.Cull(camera.GetView(), camera.GetFrustum(), camera.cullingMask, DrawList::Purpose::Picture);

  BeginPicture();
  // An overlay leaves the colour alone, as it draws over the base's picture, but it still clears
  // the depth unless its flags are Nothing.
  const bool clears_color = is_base && camera.clearFlags == CameraClearFlags::SolidColor;
  const bool clears_depth = camera.clearFlags != CameraClearFlags::Nothing;
  m_painter.Clear(clears_color ? std::optional(camera.backgroundColor) : std::nullopt, clears_depth);

  // The + 1 lets passes at exactly kBeforeOpaques run here, as the comparison in RunPassesBefore
  // is strict.
  RunPassesBefore(RenderPassEvent::kBeforeOpaques + 1);
  DrawQueues(0, RenderQueue::kLastOpaque, SortingCriteria::Opaque);
  // Copied after the opaque queues, so that the depth is complete, and before the transparent ones
  // that read it. The copy is skipped unless a visible material's shader asks for it.
  if ((camera.depthTexture || m_pipeline->depthTexture) && m_visible.ReadsSceneDepth()) CopySceneDepth();
  RunPassesBefore(RenderPassEvent::kAfterTransparents);
  DrawQueues(RenderQueue::kLastOpaque + 1, RenderQueue::kLast, SortingCriteria::Transparent);
  RunPassesBefore(RenderPassEvent::kAfterPostProcessing);
  // The flag is read from m_data, which was handed to the features and passes, and not from the
  // camera.
  if (m_data->postProcessEnabled && m_pipeline->postProcess && has_color) PostProcess();
  RunPassesBefore(INT32_MAX);

  // Ends this camera's drawing, then takes its state off the shared painter and drops the queued
  // passes, so that nothing carries over to the next camera.
  m_painter.Finish();
  m_painter.SetCamera(nullptr);
  m_painter.SetShadowsOn(false);
  m_queue->Clear();
}

// Refills the queue for this camera and starts m_nextPass at its front again. It has to run before
// the first RunPassesBefore.
void CameraRenderer::CollectPasses(CameraRenderType render_type) {
  m_data->camera = const_cast<Camera*>(m_camera);
  m_data->renderType = render_type;
  m_data->postProcessEnabled = m_camera->renderPostProcessing;
  m_queue->Clear();
  m_nextPass = 0;
  for (const std::shared_ptr<RendererFeature>& feature : m_pipeline->Features()) {
    if (feature->IsEnabled()) GuardedDraw([&] { feature->AddRenderPasses(*m_queue, *m_data); });
  }
}

void CameraRenderer::PublishLight() {
  static const PropertyId kTime("_Time");
  static const PropertyId kLightDirection("_LightDirection");
  static const PropertyId kLightColor("_LightColor");
  static const PropertyId kAmbientSky("_AmbientSky");
  static const PropertyId kAmbientEquator("_AmbientEquator");
  static const PropertyId kAmbientGround("_AmbientGround");

  const Ref<Light> sun = Light::Sun();
  // The direction points towards the light, hence the minus sign. Without a sun it points up and
  // the colour is black, so shaders still get a direction of length one.
  const Vector3 to_sun = sun ? -sun->GetTransform().Forward() : Vector3::Up();
  const bool flat = RenderSettings::ambientMode != AmbientMode::Trilight;
  PropertyTable& values = m_painter.EngineValues();
  values.SetFloat(kTime, static_cast<float>(Time::Now()));
  values.SetVector(kLightDirection, {to_sun.x, to_sun.y, to_sun.z, 0});
  values.SetColor(kLightColor, sun ? sun->color * sun->intensity : Color::Black());
  values.SetColor(kAmbientSky, RenderSettings::ambientSkyColor);
  values.SetColor(kAmbientEquator, flat ? RenderSettings::ambientLight : RenderSettings::ambientEquatorColor);
  values.SetColor(kAmbientGround, flat ? RenderSettings::ambientLight : RenderSettings::ambientGroundColor);
}

void CameraRenderer::BeginPicture() {
  m_painter.SetTarget(*m_target);
  m_painter.SetView(m_camera->GetView());
}

// Continues from m_nextPass, so each pass runs once per camera. It stops at the first pass whose
// event is not below the limit and therefore relies on the queue being in rising order of event.
void CameraRenderer::RunPassesBefore(int event) {
  const auto& passes = m_queue->Passes();
  for (; m_nextPass < passes.size() && passes[m_nextPass]->renderPassEvent < event; ++m_nextPass) {
    m_context->m_painter = &m_painter;
    m_context->m_visible = &m_visible;
    GuardedDraw([&, &pass = *passes[m_nextPass]] {
      // What Configure records is run at once, so that its target and clears are in place when
      // Execute draws.
      pass.Configure(m_passCommands, m_target->Size());
      m_passCommands.Run(m_painter);
      pass.Execute(*m_context, *m_data);
    });
    m_context->m_painter = nullptr;
    // The pass may have changed the target or the view; the next one, or the next queue, expects
    // the camera's own.
    BeginPicture();
    m_passCommands.Clear();
  }
}

void CameraRenderer::DrawQueues(int first, int last, SortingCriteria sorting) {
  m_visible.Draw(m_painter, {.tags = DrawList::ForwardTags()}, sorting, {.firstQueue = first, .lastQueue = last});
}

void CameraRenderer::CopySceneDepth() {
  static const PropertyId kCameraDepthTexture("_CameraDepthTexture");
  m_painter.EngineValues().SetTexture(kCameraDepthTexture, m_sceneDepth);
  m_sceneDepth->Resize(m_target->Width(), m_target->Height());
  m_sceneDepth->CopyFrom(*m_target);
  BeginPicture();
}

// The material reads the picture while it writes to the same target, which OpenGL leaves
// undefined, so it reads from a copy. Finish comes first so that the copy holds what was drawn so
// far. The mesh fills the screen with an empty view, and BeginPicture then restores the camera's
// for the remaining passes.
void CameraRenderer::PostProcess() {
  m_painter.Finish();
  m_sceneColor.Resize(m_target->Width(), m_target->Height());
  m_sceneColor.CopyFrom(*m_target);
  m_painter.SetTarget(*m_target);
  m_painter.SetView({});
  m_painter.DrawMesh({.material = m_pipeline->postProcess.get(), .texture = &m_sceneColor}, *Graphics::FullscreenMesh(),
                     0, {});
  BeginPicture();
}

}  // namespace Engine
