/*
 * Registers the two quality enums and then the three classes that use them, each under a fixed
 * string.
 */
#include "presentation/quality/register.h"

#include "engine/reflect/type.h"
#include "presentation/quality/quality_setting.h"

namespace Presentation {

void RegisterQuality() {
  using enum QualitySettingingEnum;
  using enum Zubo_QaulitySetting::QualitySwtichErrorCode;
  // The names are written out by hand, so a new enumerator needs its pair here, and likewise in
  // the list below.
  Engine::RegisterEnum<QualitySettingingEnum>(
      "QualitySettingingEnum", {{"Map2D_High", Map2D_High}, {"uiShowHero", uiShowHero}, {"RPG3D_High", RPG3D_High}});
  Engine::RegisterEnum<Zubo_QaulitySetting::QualitySwtichErrorCode>(
      "Zubo_QaulitySetting.QualitySwtichErrorCode", {{"noContainsQualityType", noContainsQualityType},
                                                     {"nullContainsQulaityType", nullContainsQulaityType},
                                                     {"repeatAddQualityType", repeatAddQualityType},
                                                     {"repeatAddQualityAtEmpty", repeatAddQualityAtEmpty}});
  Engine::Register<QualitySettingData, Engine::Behaviour>("QualitySettingData");
  Engine::Register<QualitySettingControl>("QualitySettingControl");
  // The dotted string carries the namespace, while the two classes from `Presentation` are
  // registered without theirs.
  Engine::Register<Zubo_QaulitySetting::QualitySettingModel>("Zubo_QaulitySetting.QualitySettingModel");
}

}  // namespace Presentation
