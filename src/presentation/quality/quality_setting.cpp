/*
 * Switches the render pipeline by game mode. `QualitySettingData` puts its three assets into the
 * registry when enabled, and `QualitySettingControl` passes switch requests on to
 * `QualitySettingModel`, which checks the registry and sets the pipeline. The assets lie in one
 * lasting map shared by all models, while the flag that ends switching belongs to each model.
 * Registration has to come before the first switch, and misuse is reported by throwing.
 */
#include "presentation/quality/quality_setting.h"

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline.h"
#include "framework/singleton/shared_instance.h"

using Zubo_QaulitySetting::QualitySettingModel;

namespace {

struct Registered {
  Engine::OrderedMap<Presentation::QualitySettingingEnum, std::shared_ptr<Engine::PipelineAsset>> assets;
};

auto& Assets() { return Engine::Lasting<Registered>().assets; }

}  // namespace

namespace Presentation {

// Needs an empty registry: a mode that is already there throws, and the ones after it are not
// added. A field left empty passes here and only throws at the first switch.
void QualitySettingData::OnEnable() {
  QualitySettingModel& model = *QualitySettingModel::Instance();
  model.InitConfigurationAdd(QualitySettingingEnum::Map2D_High, m_2DHight);
  model.InitConfigurationAdd(QualitySettingingEnum::uiShowHero, m_UIShowHero);
  model.InitConfigurationAdd(QualitySettingingEnum::RPG3D_High, m_3DHight);
}

// Sets the model's flag as well as emptying the map. Enabling again fills the map, but
// `SetRenderQuality` keeps answering false.
void QualitySettingData::OnDisable() { QualitySettingModel::Instance()->ClearConfigurationL(); }

void QualitySettingData::Describe(Engine::Type<QualitySettingData>& type) {
  type.Field("m_2DHight", &QualitySettingData::m_2DHight, Engine::kVisibleToLua)
      .Field("m_3DHight", &QualitySettingData::m_3DHight, Engine::kVisibleToLua)
      .Field("m_UIShowHero", &QualitySettingData::m_UIShowHero, Engine::kVisibleToLua);
}

const std::shared_ptr<QualitySettingControl>& QualitySettingControl::Instance() {
  return Framework::SharedInstance<QualitySettingControl>();
}

bool QualitySettingControl::SetRenderQuality(QualitySettingingEnum mode) {
  return QualitySettingModel::Instance()->SetRenderQuality(mode);
}

// Writes into the asset that is active now. After a switch to another asset, that asset's own
// distance applies, so set it again if it should carry over.
void QualitySettingControl::SetShadowsMaxDistance(int value) {
  Engine::Require(Engine::Graphics::Pipeline(), "the active pipeline asset").shadowDistance = static_cast<float>(value);
}

void QualitySettingControl::Describe(Engine::Type<QualitySettingControl>& type) {
  type.StaticProperty("Instance", &Instance)
      .Method("SetRenderQuality", &QualitySettingControl::SetRenderQuality)
      .Method("SetShadowsMaxDistance", &QualitySettingControl::SetShadowsMaxDistance);
}

}  // namespace Presentation

namespace Zubo_QaulitySetting {

const std::shared_ptr<QualitySettingModel>& QualitySettingModel::Instance() {
  return Framework::SharedInstance<QualitySettingModel>();
}

// The map outlives any model, so a new one clears what an earlier one registered.
QualitySettingModel::QualitySettingModel() { Assets().Clear(); }

bool QualitySettingModel::SetRenderQuality(Mode mode) {
  if (isDispose) return false;
  // Checks all modes, not just the wanted one: with an empty asset under `RPG3D_High`, a switch to
  // `Map2D_High` throws too. The result can be ignored because failure never returns.
  CheckConfigurationIntegrity();
  const auto* asset = Assets().Find(mode);
  // `InValidConfiguration` does not return, so `asset` is not null below.
  if (!asset) InValidConfiguration(QualitySwtichErrorCode::noContainsQualityType, mode);
  Engine::Graphics::SetPipeline(*asset);
  return true;
}

void QualitySettingModel::InitConfigurationAdd(Mode mode, std::shared_ptr<Engine::PipelineAsset> asset) {
  using enum QualitySwtichErrorCode;
  // `Find` gives a pointer to the stored pointer. Null means the mode is new; a pointer to a null
  // asset means it was registered empty, which gets its own error code.
  if (const auto* first = Assets().Find(mode)) {
    InValidConfiguration(*first ? repeatAddQualityType : repeatAddQualityAtEmpty, mode);
  }
  Assets().Add(mode, std::move(asset));
}

void QualitySettingModel::ClearConfigurationL() {
  isDispose = true;
  Assets().Clear();
}

// An empty registry passes, as there is nothing to check. `SetRenderQuality` then throws
// `noContainsQualityType` for the mode asked for.
bool QualitySettingModel::CheckConfigurationIntegrity() const {
  for (const auto& [mode, asset] : Assets()) {
    if (!asset) InValidConfiguration(QualitySwtichErrorCode::nullContainsQulaityType, mode);
  }
  return true;
}

void QualitySettingModel::InValidConfiguration(QualitySwtichErrorCode code, Mode mode) const {
  throw Engine::Error("InValidQualitySwitch Type {} From {}", Engine::EnumName(code), Engine::EnumName(mode));
}

void QualitySettingModel::Describe(Engine::Type<QualitySettingModel>& type) {
  type.StaticProperty("Instance", &Instance)
      .Method("SetRenderQuality", &QualitySettingModel::SetRenderQuality)
      .Method("InitConfigurationAdd", &QualitySettingModel::InitConfigurationAdd)
      .Method("ClearConfigurationL", &QualitySettingModel::ClearConfigurationL)
      .Method("CheckConfigurationIntegrity", &QualitySettingModel::CheckConfigurationIntegrity)
      .Method("InValidConfiguration", &QualitySettingModel::InValidConfiguration);
}

}  // namespace Zubo_QaulitySetting
