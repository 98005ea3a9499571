/*
 * Exposes the build's switches to reflection and Lua, finds the settings object that holds them,
 * and logs their values in one line. AppStartup reads the same object through Get during boot and
 * on every frame.
 */
#include "content/boot/app_config.h"

#include "content/runtime/settings.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace App {

void AppConfig::Describe(Engine::Type<AppConfig>& type) {
  using Engine::kVisibleToLua;
  // The strings are the names by which scripts reach the members, so renaming one breaks its
  // callers. Get serves both as the property "instance" and as a function.
  type.Field("development", &AppConfig::development, kVisibleToLua)
      .Field("loggable", &AppConfig::loggable, kVisibleToLua)
      .Field("assetLoggable", &AppConfig::assetLoggable, kVisibleToLua)
      .Field("logType", &AppConfig::logType, kVisibleToLua)
      .Field("isApk", &AppConfig::isApk, kVisibleToLua)
      .Field("encrypt", &AppConfig::encrypt, kVisibleToLua)
      .Field("luaEncrypt", &AppConfig::luaEncrypt, kVisibleToLua)
      .Field("isClearAllBundles", &AppConfig::isClearAllBundles, kVisibleToLua)
      .Field("isFirstSvn", &AppConfig::isFirstSvn, kVisibleToLua)
      .StaticProperty("instance", &Get)
      .Static("Get", &Get)
      .Method("PrintAppConfig", &AppConfig::PrintAppConfig);
}

AppConfig& AppConfig::Get() { return Ostrel::SettingsOrDefault<AppConfig>("AppConfig"); }

void AppConfig::PrintAppConfig() const {
  // Kept in a named local, so the text outlives every use of `fields`, even if the argument only
  // refers to it.
  const std::string level = Engine::EnumName(logType);
  const std::pair<std::string_view, Engine::FormatArgument> fields[] = {{"development", development},
                                                                        {"loggable", loggable},
                                                                        {"assetLoggable", assetLoggable},
                                                                        {"logType", level},
                                                                        {"isApk", isApk},
                                                                        {"encrypt", encrypt},
                                                                        {"luaEncrypt", luaEncrypt},
                                                                        {"isClearAllBundles", isClearAllBundles},
                                                                        {"isFirstSvn", isFirstSvn}};
  std::string line;
  // Each pair adds its name, a colon, its value and a space: the default of `encrypt` gives
  // "encrypt:NO ". A new switch shows up in the log only once it is added to the array above.
  for (const auto& [name, value] : fields) line += Engine::Format("{0}:{1} ", {name, value});
  Engine::Log::Info("PrintAppConfig->{}", line);
}

}  // namespace App
