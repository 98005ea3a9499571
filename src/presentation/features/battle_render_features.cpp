/*
 * Holds two render features that act on base cameras. The first answers the enable and disable
 * events by setting a flag, and while that is set it queues one pass, which draws a full-screen
 * quad and then the chosen layers over it. The second queues nothing: its two battle methods set
 * flags, from which it rewrites the camera's post-processing switch whenever passes are gathered.
 */
#include "presentation/features/battle_render_features.h"

#include "engine/reflect/type.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "framework/events/event_center.h"
#include "framework/events/zubo_event.h"

using Zubo::EventSystem::EventCenter;

namespace Presentation {
namespace {

using Events = Framework::ZuboEvent::UltimateAbilityRenderFeatureEvent;
using Listener = Engine::Callback<void()>;

class UltimateAbilityRenderPass : public Engine::RenderPass {
 public:
  explicit UltimateAbilityRenderPass(const UltimateAbilityRenderFeature::UltimateAbilityRenderSetting& setting)
      : Mat(setting.colorMat), LayerMask(setting.layerMask) {
    // Ahead of post-processing, so that its effects cover the veil and the redrawn layers too.
    renderPassEvent = Engine::RenderPassEvent::kBeforePostProcessing;
  }

  void Execute(Engine::RenderContext& context, Engine::RenderingData& /*rendering_data*/) override {
    using Engine::RenderQueue::kLast;
    using Engine::RenderQueue::kLastOpaque;
    constexpr uint32_t kDefaultRenderingLayer = 1;

    const Engine::PooledCommandBuffer commands("UltimateAbilityRender");
    commands->DrawMesh(Engine::Graphics::FullscreenMesh(), {}, Mat);
    // The quad must be submitted ahead of the two draws, or it would cover the layers that should
    // stand out from it.
    context.ExecuteCommandBuffer(*commands);
    // The queues are split after `kLastOpaque`, so that each half gets its own sorting and
    // transparent renderers blend over the opaque ones already drawn.
    context.DrawRenderers({m_tags, Engine::SortingCriteria::Opaque},
                          {0, kLastOpaque, LayerMask, kDefaultRenderingLayer});
    context.DrawRenderers({m_tags, Engine::SortingCriteria::Transparent},
                          {kLastOpaque + 1, kLast, LayerMask, kDefaultRenderingLayer});
  }

 private:
  std::shared_ptr<Engine::Material> Mat;
  int LayerMask;
  std::array<Engine::PropertyId, 4> m_tags{Engine::PassTag::kUnlit, Engine::PassTag::kForward, "UniversalForwardOnly",
                                           "LightweightForward"};
};

}  // namespace

void UltimateAbilityRenderFeature::Create() {
  // The pass copies the material pointer and the mask, so a later change to either field shows
  // only after another `Create`.
  m_ScriptablePass = std::make_shared<UltimateAbilityRenderPass>(Engine::Require(RenderSetting, "RenderSetting"));
}

void UltimateAbilityRenderFeature::OnEnable() {
  EventCenter::AddEventListener(Events::Enable, Listener(this, &UltimateAbilityRenderFeature::Activate));
  EventCenter::AddEventListener(Events::Disable, Listener(this, &UltimateAbilityRenderFeature::Deactivate));
}

void UltimateAbilityRenderFeature::OnDisable() {
  // The listeners are built anew from the same object and methods as in `OnEnable`; both places
  // must name the same pairs.
  EventCenter::RemoveEventListener(Events::Enable, Listener(this, &UltimateAbilityRenderFeature::Activate));
  EventCenter::RemoveEventListener(Events::Disable, Listener(this, &UltimateAbilityRenderFeature::Deactivate));
}

void UltimateAbilityRenderFeature::AddRenderPasses(Engine::PassQueue& renderer, Engine::RenderingData& rendering_data) {
  if (m_bActive && rendering_data.renderType == Engine::CameraRenderType::Base) renderer.EnqueuePass(m_ScriptablePass);
}

void UltimateAbilityRenderFeature::UltimateAbilityRenderSetting::Describe(
    Engine::Type<UltimateAbilityRenderSetting>& type) {
  type.Field("layerMask", &UltimateAbilityRenderSetting::layerMask, Engine::kVisibleToLua)
      .Field("colorMat", &UltimateAbilityRenderSetting::colorMat, Engine::kVisibleToLua);
}

void UltimateAbilityRenderFeature::Describe(Engine::Type<UltimateAbilityRenderFeature>& type) {
  type.Nested<UltimateAbilityRenderSetting>("UltimateAbilityRenderSetting")
      .Field("RenderSetting", &UltimateAbilityRenderFeature::RenderSetting, Engine::kVisibleToLua);
}

}  // namespace Presentation

namespace Zubo_Render {

void RPGBaseRenderFeature::EnterRPGBattle(int /*event_id*/) {
  // Stays set from here on; until then each camera keeps its own post-processing setting.
  m_firstReceive = true;
  m_postEffectEnable = false;
}

// Without an earlier `EnterRPGBattle` this has no effect on cameras, since `m_firstReceive` is
// still false.
void RPGBaseRenderFeature::ExitRPGBattle(int /*event_id*/) { m_postEffectEnable = true; }

void RPGBaseRenderFeature::AddRenderPasses(Engine::PassQueue& /*renderer*/, Engine::RenderingData& rendering_data) {
  if (m_firstReceive && rendering_data.renderType == Engine::CameraRenderType::Base) {
    rendering_data.postProcessEnabled = m_postEffectEnable;
  }
}

void RPGBaseRenderFeature::Describe(Engine::Type<RPGBaseRenderFeature>& type) {
  type.Method("EnterRPGBattle", &RPGBaseRenderFeature::EnterRPGBattle)
      .Method("ExitRPGBattle", &RPGBaseRenderFeature::ExitRPGBattle);
}

}  // namespace Zubo_Render
