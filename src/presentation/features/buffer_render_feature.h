// Draws every renderer of one rendering layer again, with another material, for as long as a script asks.
#pragma once

#include <memory>
#include <string>

#include "engine/render/pipeline.h"
#include "engine/scene/behaviour.h"

namespace Presentation {

/// The rendering layers in use.
class RenderLayerMaskDefine : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<RenderLayerMaskDefine>& type);

  static constexpr int BUFFERR_ENDERALYERMASK = 1;
  static constexpr int RPGBlockOut_ENDERALYERMASK = 2;
};

/// Not the number of `RPGBlockOut_ENDERALYERMASK`; scripts know both.
enum class RPG_RenderLayer { BlockOut = 3 };

}  // namespace Presentation

namespace Zubo_Render {

struct RenderBufferData : Engine::Shared {
  static void Describe(Engine::Type<RenderBufferData>& type);

  RenderBufferData(int gen_key, int render_layer, std::string shader_path, int view_layer)
      : m_shaderpath(std::move(shader_path)), m_renderLayer(render_layer), m_viewLayer(view_layer), m_genKey(gen_key) {}

  std::string m_shaderpath;  // A name for `Shader::Find`.
  int m_renderLayer;         // Counts modulo 32.
  int m_viewLayer;           // Only kept for the script.
  int m_genKey;
};

class BufferRenderPass : public Engine::RenderPass {
 public:
  static void Describe(Engine::Type<BufferRenderPass>& type);

  /// Throws with no data, or when no shader has its name.
  BufferRenderPass(int event_id, std::shared_ptr<RenderBufferData> item);

  bool EqualEventID(int event_id) const { return m_eventID == event_id; }
  bool IsActive() const { return m_renderBufferData != nullptr; }
  int EvenID() const { return m_eventID; }
  /// Throws once it is disabled.
  int Key() const;
  void Disable_RenderBufferPass();

  void Execute(Engine::RenderContext& context, Engine::RenderingData& rendering_data) override;

 private:
  Engine::FilteringSettings m_FilteringSettings;
  std::array<Engine::PropertyId, 2> m_ShaderTagIdList{Engine::PassTag::kForward, Engine::PassTag::kUnlit};
  std::shared_ptr<RenderBufferData> m_renderBufferData;
  int m_eventID = -1;
  std::shared_ptr<Engine::Material> overrideMaterial;
};

/// Holds at most one pass, for base cameras. While it is enabled, two events of the router start and end that.
class LayerBufferFeature : public Engine::RendererFeature {
 public:
  static void Describe(Engine::Type<LayerBufferFeature>& type);

  /// Replaces the pass; a faulty `item` throws, and leaves it.
  void ReceiveRenderBuffer(int event_id, std::shared_ptr<RenderBufferData> item);
  /// Ends the pass, if that has this id.
  void DisableRenderBuffer(int event_id);

  void AddRenderPasses(Engine::PassQueue& renderer, Engine::RenderingData& rendering_data) override;

 protected:
  LayerBufferFeature(const char* receive_event, const char* disable_event)
      : m_receiveEvent(receive_event), m_disableEvent(disable_event) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  const char* m_receiveEvent;
  const char* m_disableEvent;
  std::shared_ptr<BufferRenderPass> p_bufferRenderPass;
};

// The two differ only in their events, so that two effects can run at once.

class BufferRenderFeature : public LayerBufferFeature {
 public:
  BufferRenderFeature();
};

class OC_Trans_RenderFeature : public LayerBufferFeature {
 public:
  OC_Trans_RenderFeature();
};

}  // namespace Zubo_Render
