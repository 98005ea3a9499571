// One pipeline asset for each game mode: who holds them, who knows them, and who switches between them.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace Engine {
class PipelineAsset;
}

namespace Presentation {

enum class QualitySettingingEnum { Map2D_High, uiShowHero, RPG3D_High };

/// Registers its three assets while it is enabled. Disabling it ends all switching for the life of the process.
class QualitySettingData : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<QualitySettingData>& type);

  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Engine::PipelineAsset> m_2DHight;
  std::shared_ptr<Engine::PipelineAsset> m_3DHight;
  std::shared_ptr<Engine::PipelineAsset> m_UIShowHero;
};

class QualitySettingControl : public Engine::Shared {
 public:
  static void Describe(Engine::Type<QualitySettingControl>& type);
  static const std::shared_ptr<QualitySettingControl>& Instance();

  /// As `QualitySettingModel::SetRenderQuality`.
  virtual bool SetRenderQuality(QualitySettingingEnum mode);
  /// Of the active pipeline asset, in units. Throws when there is none.
  void SetShadowsMaxDistance(int value);
};

}  // namespace Presentation

namespace Zubo_QaulitySetting {

enum class QualitySwtichErrorCode {
  noContainsQualityType,
  nullContainsQulaityType,
  repeatAddQualityType,
  repeatAddQualityAtEmpty,
};

/// The registry. Its assets belong to the class, and making another instance empties them.
class QualitySettingModel : public Engine::Shared {
 public:
  using Mode = Presentation::QualitySettingingEnum;

  static void Describe(Engine::Type<QualitySettingModel>& type);
  static const std::shared_ptr<QualitySettingModel>& Instance();

  QualitySettingModel();

  /// False once the registry has been cleared. Throws when the mode has no asset, or any mode an empty one.
  bool SetRenderQuality(Mode mode);
  /// Throws for a mode that is registered already. An empty asset is accepted.
  void InitConfigurationAdd(Mode mode, std::shared_ptr<Engine::PipelineAsset> asset);
  void ClearConfigurationL();
  /// Throws rather than answer false.
  bool CheckConfigurationIntegrity() const;
  [[noreturn]] void InValidConfiguration(QualitySwtichErrorCode code, Mode mode) const;

 private:
  bool isDispose = false;
};

}  // namespace Zubo_QaulitySetting
