// The render features of the close-up battle.
#pragma once

#include <memory>

#include "engine/render/pipeline.h"

namespace Presentation {

/// While an ultimate ability plays, veils a base camera's picture and draws the chosen layers again over the veil. Two
/// events of the router switch it.
class UltimateAbilityRenderFeature : public Engine::RendererFeature {
 public:
  static void Describe(Engine::Type<UltimateAbilityRenderFeature>& type);

  struct UltimateAbilityRenderSetting : Engine::Shared {
    static void Describe(Engine::Type<UltimateAbilityRenderSetting>& type);

    int layerMask = 0;
    /// Its shader takes the full-screen quad's positions as they are.
    std::shared_ptr<Engine::Material> colorMat;
  };

  /// Builds the pass from the setting as it is now.
  void Create() override;
  void AddRenderPasses(Engine::PassQueue& renderer, Engine::RenderingData& rendering_data) override;

  std::shared_ptr<UltimateAbilityRenderSetting> RenderSetting = std::make_shared<UltimateAbilityRenderSetting>();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Activate() { m_bActive = true; }
  void Deactivate() { m_bActive = false; }

  std::shared_ptr<Engine::RenderPass> m_ScriptablePass;
  bool m_bActive = false;
};

}  // namespace Presentation

namespace Zubo_Render {

/// From the first battle on, overrules every base camera's post-processing switch: off in a battle, on after it.
class RPGBaseRenderFeature : public Engine::RendererFeature {
 public:
  static void Describe(Engine::Type<RPGBaseRenderFeature>& type);

  void EnterRPGBattle(int event_id);
  void ExitRPGBattle(int event_id);

  void AddRenderPasses(Engine::PassQueue& renderer, Engine::RenderingData& rendering_data) override;

 private:
  bool m_firstReceive = false;
  bool m_postEffectEnable = true;
};

}  // namespace Zubo_Render
