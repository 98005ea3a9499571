/*
 * Describes the render features, their data and the buffer pass to the reflection layer, and gives
 * scripts a way to trigger the event that starts such a pass. The registered names carry a
 * namespace only for types from `Zubo_Render`.
 */
#include "presentation/features/register.h"

#include "engine/reflect/type.h"
#include "framework/events/event_center.h"
#include "presentation/features/battle_render_features.h"
#include "presentation/features/buffer_render_feature.h"

namespace Presentation {

void RegisterRenderFeatures() {
  using Engine::Register;
  using Engine::RendererFeature;
  using Zubo::EventSystem::EventCenter;
  using Zubo_Render::LayerBufferFeature;
  using Zubo_Render::RenderBufferData;

  Register<RenderLayerMaskDefine, Engine::Behaviour>("RenderLayerMaskDefine");
  Engine::RegisterEnum<RPG_RenderLayer>("RPG_RenderLayer", {{"BlockOut", RPG_RenderLayer::BlockOut}});
  Register<RenderBufferData>("Zubo_Render.RenderBufferData");
  Register<Zubo_Render::BufferRenderPass, Engine::RenderPass>("Zubo_Render.BufferRenderPass");
  // Comes ahead of the two types below that name it as their base.
  Register<LayerBufferFeature, RendererFeature>("Zubo_Render.LayerBufferFeature");
  Register<Zubo_Render::BufferRenderFeature, LayerBufferFeature>("Zubo_Render.BufferRenderFeature");
  Register<Zubo_Render::OC_Trans_RenderFeature, LayerBufferFeature>("Zubo_Render.OC_Trans_RenderFeature");
  Register<UltimateAbilityRenderFeature, RendererFeature>("UltimateAbilityRenderFeature");
  Register<Zubo_Render::RPGBaseRenderFeature, RendererFeature>("Zubo_Render.RPGBaseRenderFeature");
  // A template can be bound only with its argument types spelled out; this pair matches what
  // `ReceiveRenderBuffer` takes.
  Engine::Extend<EventCenter>().Static("TriggerEvent",
                                       &EventCenter::TriggerEvent<int, std::shared_ptr<RenderBufferData>>);
}

}  // namespace Presentation
