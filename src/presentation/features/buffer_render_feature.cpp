/*
 * Redraws the renderers of one rendering layer with an override material, after the transparent
 * ones. A receive event brings an id and the data, from which a pass is built; the feature then
 * queues that pass for base cameras until a disable event with the same id empties it. The
 * subclasses only supply the event names, while listening, replacing and queueing are shared in
 * the base.
 */
#include "presentation/features/buffer_render_feature.h"

#include "engine/reflect/type.h"
#include "engine/render/command_buffer.h"
#include "engine/render/material.h"
#include "framework/events/event_center.h"
#include "framework/events/zubo_event.h"

using Zubo::EventSystem::EventCenter;

namespace Presentation {

void RenderLayerMaskDefine::Describe(Engine::Type<RenderLayerMaskDefine>& type) {
  type.Constant("BUFFERR_ENDERALYERMASK", BUFFERR_ENDERALYERMASK)
      .Constant("RPGBlockOut_ENDERALYERMASK", RPGBlockOut_ENDERALYERMASK);
}

}  // namespace Presentation

namespace Zubo_Render {
namespace {

// Has all five low bits set, so it serves as a mask as well as the highest layer number.
constexpr int kLastRenderingLayer = 31;

using ReceiveListener = Engine::Callback<void(int, std::shared_ptr<RenderBufferData>)>;
using DisableListener = Engine::Callback<void(int)>;

}  // namespace

void RenderBufferData::Describe(Engine::Type<RenderBufferData>& type) {
  // Scripts pass the key, the rendering layer, the shader name and the view layer, in that order,
  // which is not the order of the fields.
  type.Constructor<int, int, std::string, int>()
      .ReadOnly("m_shaderpath", &RenderBufferData::m_shaderpath)
      .ReadOnly("m_renderLayer", &RenderBufferData::m_renderLayer)
      .ReadOnly("m_viewLayer", &RenderBufferData::m_viewLayer)
      .ReadOnly("m_genKey", &RenderBufferData::m_genKey);
}

BufferRenderPass::BufferRenderPass(int event_id, std::shared_ptr<RenderBufferData> item)
    : m_renderBufferData(std::move(item)), m_eventID(event_id) {
  const RenderBufferData& data = Engine::Require(m_renderBufferData, "the render buffer data");
  // The number becomes one bit: layer 3 gives mask 8, while 33 wraps to 1 and gives mask 2.
  m_FilteringSettings.renderingLayerMask = 1U << (data.m_renderLayer & kLastRenderingLayer);
  overrideMaterial = Engine::Material::Create(data.m_shaderpath);
  renderPassEvent = Engine::RenderPassEvent::kAfterTransparents;
}

int BufferRenderPass::Key() const { return Engine::Require(m_renderBufferData, "the render buffer data").m_genKey; }

void BufferRenderPass::Disable_RenderBufferPass() {
  // `IsActive` tests this pointer, so clearing it is what ends the pass; the event id stays
  // readable.
  m_renderBufferData = nullptr;
  overrideMaterial = nullptr;
}

void BufferRenderPass::Execute(Engine::RenderContext& context, Engine::RenderingData& rendering_data) {
  // The pass may have been disabled after it was queued, and then has no material left.
  if (!IsActive()) return;
  const Engine::Camera& camera = *rendering_data.camera;
  const Engine::PooledCommandBuffer commands("Dynamic_Buffer_Render");
  // Always a perspective: under an orthographic camera the layer is drawn out of place.
  commands->SetViewProjectionMatrices(
      camera.WorldToCameraMatrix(),
      Engine::Matrix4::Perspective(camera.fieldOfView, camera.Aspect(), camera.nearClipPlane, camera.farClipPlane));
  // Has to run ahead of the draw, which takes the matrices set here.
  context.ExecuteCommandBuffer(*commands);
  context.DrawRenderers({m_ShaderTagIdList, Engine::SortingCriteria::Opaque, overrideMaterial.get()},
                        m_FilteringSettings);
}

void BufferRenderPass::Describe(Engine::Type<BufferRenderPass>& type) {
  type.Constructor<int, std::shared_ptr<RenderBufferData>>()
      .Method("EqualEventID", &BufferRenderPass::EqualEventID)
      .Method("Disable_RenderBufferPass", &BufferRenderPass::Disable_RenderBufferPass)
      .Property("IsActive", &BufferRenderPass::IsActive)
      .Property("EvenID", &BufferRenderPass::EvenID)
      .Property("Key", &BufferRenderPass::Key);
}

void LayerBufferFeature::OnEnable() {
  // The names come from the subclass; the start carries an id and the data, the end an id alone.
  EventCenter::AddEventListener(m_receiveEvent, ReceiveListener(this, &LayerBufferFeature::ReceiveRenderBuffer));
  EventCenter::AddEventListener(m_disableEvent, DisableListener(this, &LayerBufferFeature::DisableRenderBuffer));
}

void LayerBufferFeature::OnDisable() {
  EventCenter::RemoveEventListener(m_receiveEvent, ReceiveListener(this, &LayerBufferFeature::ReceiveRenderBuffer));
  EventCenter::RemoveEventListener(m_disableEvent, DisableListener(this, &LayerBufferFeature::DisableRenderBuffer));
}

void LayerBufferFeature::ReceiveRenderBuffer(int event_id, std::shared_ptr<RenderBufferData> item) {
  p_bufferRenderPass = std::make_shared<BufferRenderPass>(event_id, std::move(item));
}

void LayerBufferFeature::DisableRenderBuffer(int event_id) {
  // An id that no longer matches is ignored: if pass 7 has replaced pass 5, ending 5 leaves 7
  // running.
  if (p_bufferRenderPass && p_bufferRenderPass->EqualEventID(event_id)) p_bufferRenderPass->Disable_RenderBufferPass();
}

void LayerBufferFeature::AddRenderPasses(Engine::PassQueue& renderer, Engine::RenderingData& rendering_data) {
  // A disabled pass stays in the field until the next one replaces it, so its presence alone is
  // not enough.
  if (p_bufferRenderPass && p_bufferRenderPass->IsActive() &&
      rendering_data.renderType == Engine::CameraRenderType::Base) {
    renderer.EnqueuePass(p_bufferRenderPass);
  }
}

void LayerBufferFeature::Describe(Engine::Type<LayerBufferFeature>& type) {
  type.Method("ReceiveRenderBuffer", &LayerBufferFeature::ReceiveRenderBuffer)
      .Method("DisableRenderBuffer", &LayerBufferFeature::DisableRenderBuffer);
}

// The base keeps the bare pointers, so the event names must outlive the feature.
BufferRenderFeature::BufferRenderFeature()
    : LayerBufferFeature(Framework::ZuboEvent::BufferRenderFeatureEvent::ReceiveRenderBuffer,
                         Framework::ZuboEvent::BufferRenderFeatureEvent::DisableRenderBuffer) {}

OC_Trans_RenderFeature::OC_Trans_RenderFeature()
    : LayerBufferFeature(Framework::ZuboEvent::OC_Trans_RenderFeature::ReceiveRenderBuffer,
                         Framework::ZuboEvent::OC_Trans_RenderFeature::DisableRenderBuffer) {}

}  // namespace Zubo_Render
