// Pipeline assets, and the features and passes by which a game adds to what cameras draw.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/camera.h"
#include "engine/render/property_block.h"
#include "engine/render/render_state.h"

namespace Engine {

class CommandBuffer;
class DrawList;
class Material;
class Painter;

/// When a pass runs; any number between these will do, and equal ones run in the order in which they were queued.
namespace RenderPassEvent {
inline constexpr int kBeforeOpaques = 250;
inline constexpr int kBeforeTransparents = 450;
inline constexpr int kAfterTransparents = 500;
inline constexpr int kBeforePostProcessing = 550;
inline constexpr int kAfterPostProcessing = 600;
}  // namespace RenderPassEvent

/// What is known about the camera that is being drawn.
struct RenderingData : Shared {
  static void Describe(Type<RenderingData>& type);

  Ref<Camera> camera;
  CameraRenderType renderType = CameraRenderType::Base;
  /// Starts as the camera's switch; a feature may change it for this frame.
  bool postProcessEnabled = false;
};

struct FilteringSettings {
  int firstQueue = 0;
  int lastQueue = RenderQueue::kLast;
  int layerMask = -1;
  uint32_t renderingLayerMask = UINT32_MAX;
};

/// `Opaque` groups by material; `Transparent` goes from far to near.
enum class SortingCriteria { Opaque, Transparent };

struct DrawingSettings {
  /// Only shader passes with one of these tags are drawn.
  std::span<const PropertyId> passTags;
  SortingCriteria sorting = SortingCriteria::Opaque;
  /// Its first pass is drawn in place of each renderer's own.
  const Material* overrideMaterial = nullptr;
};

/// What a pass draws through. Outside a pass's `Execute` its operations throw.
class RenderContext : public Shared {
 public:
  void ExecuteCommandBuffer(const CommandBuffer& buffer);
  /// Those of the renderers that the camera sees.
  void DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filtering);

 private:
  friend class CameraRenderer;

  Painter& GetPainter() const;

  Painter* m_painter = nullptr;
  DrawList* m_visible = nullptr;
};

/// The camera's target and matrices are set before each pass, whatever the one before did.
class RenderPass : public Shared {
 public:
  static void Describe(Type<RenderPass>& type);

  /// Its commands run before `Execute`.
  virtual void Configure(CommandBuffer& /*cmd*/, Vector2 /*target_size*/) {}
  virtual void Execute(RenderContext& context, RenderingData& rendering_data) = 0;

  int renderPassEvent = RenderPassEvent::kAfterTransparents;
};

/// The passes of one camera in one frame.
class PassQueue : public Shared {
 public:
  static void Describe(Type<PassQueue>& type);

  void EnqueuePass(std::shared_ptr<RenderPass> pass);
  /// In the order in which they run.
  const std::vector<std::shared_ptr<RenderPass>>& Passes() const { return m_passes; }
  void Clear() { m_passes.clear(); }

 private:
  std::vector<std::shared_ptr<RenderPass>> m_passes;
};

class RendererFeature : public Asset {
 public:
  static void Describe(Type<RendererFeature>& type);

  /// A pipeline asset enables the features that it is given, and disables them when it ends.
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled);

  /// Builds its passes. Runs before each `OnEnable`.
  virtual void Create() {}
  /// For each camera, while the feature is enabled and its asset is the active one.
  virtual void AddRenderPasses(PassQueue& renderer, RenderingData& rendering_data) = 0;

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}

 private:
  bool m_enabled = false;
};

class PipelineAsset : public Asset {
 public:
  static void Describe(Type<PipelineAsset>& type);

  ~PipelineAsset() override;

  void AddFeature(std::shared_ptr<RendererFeature> feature);
  const std::vector<std::shared_ptr<RendererFeature>>& Features() const { return m_features; }
  /// The first of that class, or null.
  std::shared_ptr<RendererFeature> GetFeature(const TypeInfo& type) const;

  /// How far from the camera shadows are drawn, in units.
  float shadowDistance = 50;
  int shadowResolution = 1024;
  /// As if every camera asked for it.
  bool depthTexture = false;
  /// Drawn over the picture of a camera that has post-processing on, with that picture as "_MainTex".
  std::shared_ptr<Material> postProcess;

 private:
  std::vector<std::shared_ptr<RendererFeature>> m_features;
};

}  // namespace Engine
