/*
 * Carries a pipeline asset's features through to drawing. The asset enables each feature as it is
 * added, a feature puts passes into the queue, and the queue keeps them sorted by event. A pass
 * then draws through the context, which forwards to the painter it holds and refuses to work
 * without one. The `Describe` functions bind names to these same methods, so calls made by name
 * keep the same rules.
 */
#include "engine/render/pipeline.h"

#include <algorithm>

#include "engine/reflect/content_field.h"
#include "engine/render/command_buffer.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace Engine {

void RenderingData::Describe(Type<RenderingData>& type) {
  type.Property("camera", &RenderingData::camera)
      .Property("renderType", &RenderingData::renderType)
      .Property("postProcessEnabled", &RenderingData::postProcessEnabled);
}

Painter& RenderContext::GetPainter() const { return Require(m_painter, "a render pass in progress"); }

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) { buffer.Run(GetPainter()); }

void RenderContext::DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filtering) {
  Painter& painter = GetPainter();
  // With no tags, `PassChoice` would mean the pass at `index`, here 0, and draw that instead of
  // nothing. The painter is fetched first, so a call outside a pass fails even when the tags are
  // empty.
  if (drawing.passTags.empty()) return;
  m_visible->Draw(painter, {.tags = drawing.passTags, .overrideMaterial = drawing.overrideMaterial}, drawing.sorting,
                  filtering);
}

void RenderPass::Describe(Type<RenderPass>& type) {
  type.Property("renderPassEvent", &RenderPass::renderPassEvent)
      .Method("Configure", &RenderPass::Configure)
      .Method("Execute", &RenderPass::Execute);
}

void PassQueue::EnqueuePass(std::shared_ptr<RenderPass> pass) {
  const int event = Require(pass, "the pass").renderPassEvent;
  // The upper bound lies behind equal events, which keeps the order of queueing: with 250, 500,
  // 500 waiting, a new 500 goes last and a 450 goes second. The search needs a sorted queue, so a
  // pass must not change its event while it is queued.
  m_passes.insert(std::ranges::upper_bound(m_passes, event, {}, &RenderPass::renderPassEvent), std::move(pass));
}

void PassQueue::Describe(Type<PassQueue>& type) {
  type.Property("passes", &PassQueue::Passes).Method("EnqueuePass", &PassQueue::EnqueuePass);
}

void RendererFeature::SetEnabled(bool enabled) {
  // The flag changes before the callbacks run, so they already see the new state from `IsEnabled`.
  // Setting the same state again runs no callback.
  if (std::exchange(m_enabled, enabled) == enabled) return;
  if (enabled) {
    Create();
    OnEnable();
  } else {
    OnDisable();
  }
}

void RendererFeature::Describe(Type<RendererFeature>& type) {
  type.Property("enabled", &RendererFeature::IsEnabled, &RendererFeature::SetEnabled)
      .Method("Create", &RendererFeature::Create)
      .Method("AddRenderPasses", &RendererFeature::AddRenderPasses);
}

PipelineAsset::~PipelineAsset() {
  // Others may still share a feature after the asset has gone, so it is disabled here rather than
  // left to its own destructor.
  for (const std::shared_ptr<RendererFeature>& feature : m_features) Guarded([&] { feature->SetEnabled(false); });
}

void PipelineAsset::AddFeature(std::shared_ptr<RendererFeature> feature) {
  // Enabled before it is stored: if `Create` or `OnEnable` throws, the list stays as it was.
  Require(feature, "the feature").SetEnabled(true);
  m_features.push_back(std::move(feature));
}

std::shared_ptr<RendererFeature> PipelineAsset::GetFeature(const TypeInfo& type) const {
  const auto found = std::ranges::find_if(m_features, [&](const auto& feature) { return type.Holds(*feature); });
  return found == m_features.end() ? nullptr : *found;
}

void PipelineAsset::Describe(Type<PipelineAsset>& type) {
  // Loading goes through `AddFeature`, so features from content are enabled too, in the order in
  // which they are listed.
  ContentField(type, "features", [](PipelineAsset& self, const Reader& value) {
    value.Elements(
        [&](const Reader& feature) { self.AddFeature(ReadValue<std::shared_ptr<RendererFeature>>(feature)); });
  });
  type.Field("shadowDistance", &PipelineAsset::shadowDistance, kVisibleToLua)
      .Field("shadowResolution", &PipelineAsset::shadowResolution, kVisibleToLua)
      .Field("depthTexture", &PipelineAsset::depthTexture, kVisibleToLua)
      .Field("postProcess", &PipelineAsset::postProcess, kVisibleToLua)
      .Property("features", &PipelineAsset::Features)
      .Method("GetFeature", &PipelineAsset::GetFeature)
      .Method("AddFeature", &PipelineAsset::AddFeature);
}

}  // namespace Engine
