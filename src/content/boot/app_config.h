// The settings asset "AppConfig": the build's switches.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/base/log.h"

namespace App {

class AppConfig : public Engine::Asset {
 public:
  static void Describe(Engine::Type<AppConfig>& type);
  /// The defaults when the application has no such asset.
  static AppConfig& Get();

  void PrintAppConfig() const;

  bool development = true;  // no version document, and all content from the package
  bool loggable = true;
  bool assetLoggable = false;  // the content runtime's log switch
  Engine::LogType logType = Engine::LogType::Log;

  // Only scripts read these.
  bool isApk = true;
  std::string encrypt = "NO";
  bool luaEncrypt = false;
  bool isClearAllBundles = false;
  bool isFirstSvn = false;
};

}  // namespace App
