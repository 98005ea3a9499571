/*
 * Registers the fields of the settings asset by name and looks the asset up, falling back to one
 * lasting default object.
 */
#include "framework/utils/framework_settings.h"

#include "engine/application/settings.h"
#include "engine/base/lasting.h"
#include "engine/reflect/type.h"

namespace Framework {

void FrameworkSettings::Describe(Engine::Type<FrameworkSettings>& type) {
  type.Field("devKey", &FrameworkSettings::devKey)
      .Field("appID", &FrameworkSettings::appID)
      .Field("UWPAppID", &FrameworkSettings::UWPAppID)
      .Field("chEncpty", &FrameworkSettings::chEncpty)
      .Field("jsonViewerUrl", &FrameworkSettings::jsonViewerUrl)
      .Field("luaMemoryLimit", &FrameworkSettings::luaMemoryLimit)
      .Field("logFileLimit", &FrameworkSettings::logFileLimit);
}

const FrameworkSettings& FrameworkSettings::Get() {
  const auto loaded = Engine::Settings::Load<FrameworkSettings>("FrameworkSettings");
  // In the fallback the scrambling table is empty, which makes CoreUtils::Encrypt throw, while the
  // two limits keep their defaults of 512 and 32 MiB.
  return loaded ? *loaded : Engine::Lasting<FrameworkSettings>();
}

}  // namespace Framework
