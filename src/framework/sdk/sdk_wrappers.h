// What the scripts see of the outside services.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "framework/sdk/services.h"

namespace Client {

class AttributionSdk : public Engine::Shared {
 public:
  static void Describe(Engine::Type<AttributionSdk>& type);

  /// Takes the key and the identifiers from the settings.
  AttributionSdk();

  void Init();
  void SetUserID(const std::string& userId) const;
  /// Hands the push token on for uninstall tracking.
  void OnTokenReceived(const std::string& token) const;

  /// The service's results, which only go to its own log.
  void onConversionDataSuccess(const std::string& conversionData) const;
  void onConversionDataFail(const std::string& error) const;
  void onAppOpenAttribution(const std::string& attributionData) const;
  void onAppOpenAttributionFailure(const std::string& error) const;

  std::string devKey;
  std::optional<std::string> appID;
  std::optional<std::string> UWPAppID;
  bool isDebug = true;
};

class AnalyticsSdk : public Engine::Shared {
 public:
  static void Describe(Engine::Type<AnalyticsSdk>& type);

  /// Collection starts in a later frame, if the service finds its dependencies.
  void Init();
  void SetUserID(const std::string& userId) const;
  void SetCustomKey(const std::string& key, const std::string& val) const;

 private:
  void OnDependenciesChecked(DependencyStatus status);

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
};

/// The place for what one platform needs at start. None needs anything yet.
class BaseSdk : public Engine::Shared {
 public:
  static void Describe(Engine::Type<BaseSdk>& type);

  virtual void Init() {}
};

class AndroidSdk : public BaseSdk {};
class IosSdk : public BaseSdk {};
class PCSdk : public BaseSdk {};

}  // namespace Client
