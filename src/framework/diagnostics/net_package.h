// The log of the messages that the scripts exchange with the game server, and a filtered view of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Framework {

enum class MSG_TYPE : int { CTRL_MSG = 2, BF_MSG = 4, UNIT_MSG = 8, ALL = 14 };

class NetPackage : public Engine::Shared {
 public:
  static void Describe(Engine::Type<NetPackage>& type);

  /// Puts the JSON on the clipboard, and opens the viewer page of the settings.
  void Copy() const;

  std::string msgName;
  float time = 0;  // real seconds since start-up
  MSG_TYPE msgType{};
  std::string uid;
  std::string json;
};

using NetPackages = std::vector<std::shared_ptr<NetPackage>>;

struct NetPackageCache {
  static void Describe(Engine::Type<NetPackageCache>& type);

  /// `msgType` is the number of the type's bit: 1 for `CTRL_MSG`.
  static void AddPackage(std::string argsJson, int msgType, std::string msgName, std::string uid);
  static void Clear() { packages.clear(); }
  /// The messages of those types whose names contain `msgName`, newest first.
  static NetPackages UpdateShowList(int filterType, std::string_view msgName);

  /// Oldest first. It grows until it is cleared.
  static inline NetPackages packages;
};

/// Keeps a filtered view that is at most a second old.
class NetDebugger : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<NetDebugger>& type);

  void FilterChanged();
  /// Clears the whole log.
  void Clear();

  void OnCreate() override { FilterChanged(); }
  void Update() override;

  MSG_TYPE TypeFilter = MSG_TYPE::ALL;
  std::string MsgName;
  NetPackages packages;

 private:
  double curTime = 0;
};

}  // namespace Framework
