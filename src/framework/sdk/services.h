// The two outside services. These classes are their desktop forms, which only log what they are given; a port to a
// phone derives from them and installs its own before the scripts start.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

namespace Client {

/// Install attribution and uninstall tracking.
class AttributionService {
 public:
  using Values = Engine::OrderedMap<std::string, std::string>;

  static void Describe(Engine::Type<AttributionService>& type);
  static std::unique_ptr<AttributionService>& Installed();

  virtual ~AttributionService() = default;

  virtual void SetDebug(bool enabled);
  /// The key is a secret, and is never logged.
  virtual void Initialize(const std::string& devKey, const std::optional<std::string>& appID);
  virtual void Start();
  virtual void SetCustomerUserId(const std::string& id);
  virtual void SetUninstallToken(const std::string& token);
  virtual void SendEvent(const std::string& name, const Values& values);
  virtual void WriteLog(const std::string& tag, const std::string& text);
};

enum class DependencyStatus { Available, UnavailableOther };

struct AnalyticsParameter {
  static void Describe(Engine::Type<AnalyticsParameter>& type);

  std::string name;
  std::string value;
};

/// Analytics, crash reports and push messages.
class AnalyticsService {
 public:
  static void Describe(Engine::Type<AnalyticsService>& type);
  static std::unique_ptr<AnalyticsService>& Installed();

  virtual ~AnalyticsService() = default;

  /// Answers on the main thread, in a later frame.
  virtual void CheckDependencies(Engine::Callback<void(DependencyStatus)> done);
  virtual void SetAnalyticsCollection(bool enabled);
  virtual void SetSessionTimeout(std::chrono::minutes timeout);
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  virtual void SetCrashCollection(bool enabled);
  virtual void SetAnalyticsUserId(const std::string& id);
  virtual void SetCrashUserId(const std::string& id);
  virtual void SetCrashKey(const std::string& key, const std::string& value);

  /// A desktop gets no push messages, so it raises neither.
  Engine::Event<void(const std::string& token)> tokenReceived;
  Engine::Event<void(const std::string& sender)> messageReceived;
};

}  // namespace Client
