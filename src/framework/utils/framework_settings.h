// The settings asset "FrameworkSettings": the keys, addresses and limits that belong to a deployment.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace Framework {

class FrameworkSettings : public Engine::Asset {
 public:
  static void Describe(Engine::Type<FrameworkSettings>& type);

  /// All empty when the application has no such asset.
  static const FrameworkSettings& Get();

  /// For the attribution service.
  std::string devKey;
  std::optional<std::string> appID;
  std::optional<std::string> UWPAppID;
  /// The 256 bytes of the scrambling table. Builds that share scrambled files must share it.
  std::vector<int> chEncpty;
  /// The page that opens when a logged network message is copied.
  std::string jsonViewerUrl;
  /// Bytes that the scripts may hold, as Lua counts them. Sized for a phone.
  size_t luaMemoryLimit = size_t{512} << 20;
  /// Bytes of each client log file; the lines past it are dropped.
  size_t logFileLimit = size_t{32} << 20;
};

}  // namespace Framework
