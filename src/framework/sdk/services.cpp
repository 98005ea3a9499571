/*
 * Implements the desktop services, whose methods write a log line and do no more, apart from the
 * dependency check, which answers through a timer. Scripts reach `SendEvent` and `LogEvent` as
 * static functions that forward to the installed object, so a derived service gets the same calls.
 * Each service sits in a slot that is filled on first use and handed out by reference.
 */
#include "framework/sdk/services.h"

#include "engine/reflect/type.h"
#include "engine/scene/timers.h"

namespace Client {
namespace {

// Each pair brings its own leading space, so an empty list adds nothing: an event `login` with
// `level` 3 is logged as `event login level=3`. The elements must unpack into exactly two parts,
// so a third field in `AnalyticsParameter` would stop this from compiling.
template <class Pairs>
std::string Listed(const Pairs& pairs) {
  std::string text;
  for (const auto& [name, value] : pairs) text += fmt::format(" {}={}", name, value);
  return text;
}

}  // namespace

using Engine::Log::Info;

void AttributionService::Describe(Engine::Type<AttributionService>& type) {
  type.Static("SendEvent", [](const std::string& name, const std::optional<Values>& values) {
    // Scripts may leave the values out. An empty map then stands in, and the service cannot tell
    // the two cases apart.
    Installed()->SendEvent(name, values.value_or(Values()));
  });
}

// The reference is to the slot itself, so assigning to it replaces the service and destroys the
// old one.
std::unique_ptr<AttributionService>& AttributionService::Installed() {
  static auto service = std::make_unique<AttributionService>();
  return service;
}

void AttributionService::SetDebug(bool enabled) { Info("Attribution: debug {}", enabled); }

void AttributionService::Initialize(const std::string& /*devKey*/, const std::optional<std::string>& appID) {
  Info("Attribution: initialised for the application '{}'", appID.value_or(""));
}

void AttributionService::Start() { Info("Attribution: started"); }

void AttributionService::SetCustomerUserId(const std::string& id) { Info("Attribution: user {}", id); }

// The token is kept out of the log, as the key is above.
void AttributionService::SetUninstallToken(const std::string& /*token*/) { Info("Attribution: uninstall token set"); }

void AttributionService::SendEvent(const std::string& name, const Values& values) {
  Info("Attribution: event {}{}", name, Listed(values));
}

void AttributionService::WriteLog(const std::string& tag, const std::string& text) {
  Info("Attribution: {} {}", tag, text);
}

void AnalyticsParameter::Describe(Engine::Type<AnalyticsParameter>& type) {
  type.Constructor<std::string, std::string>()
      .Property("name", &AnalyticsParameter::name)
      .Property("value", &AnalyticsParameter::value);
}

void AnalyticsService::Describe(Engine::Type<AnalyticsService>& type) {
  using Parameters = std::vector<AnalyticsParameter>;
  type.Static("LogEvent", [](const std::string& name, const std::optional<Parameters>& parameters) {
    Installed()->LogEvent(name, parameters.value_or(Parameters()));
  });
}

// Replacing this service also discards the handlers that were added to the old one's events.
std::unique_ptr<AnalyticsService>& AnalyticsService::Installed() {
  static auto service = std::make_unique<AnalyticsService>();
  return service;
}

void AnalyticsService::CheckDependencies(Engine::Callback<void(DependencyStatus)> done) {
  // Even with a delay of zero the answer goes through the timers, so `done` does not run inside
  // this call. The unscaled clock keeps it independent of the game's time scale.
  Engine::Timers::After(
      0, [done = std::move(done)] { done(DependencyStatus::Available); }, Engine::Clock::Unscaled);
}

void AnalyticsService::SetAnalyticsCollection(bool enabled) { Info("Analytics: collection {}", enabled); }

void AnalyticsService::SetSessionTimeout(std::chrono::minutes timeout) {
  // The parameter's type fixes the unit, so half an hour is logged as 30.
  Info("Analytics: sessions end after {} minutes", timeout.count());
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Info("Analytics: event {}{}", name, Listed(parameters));
}

void AnalyticsService::SetCrashCollection(bool enabled) { Info("Crash reports: collection {}", enabled); }

void AnalyticsService::SetAnalyticsUserId(const std::string& id) { Info("Analytics: user {}", id); }

void AnalyticsService::SetCrashUserId(const std::string& id) { Info("Crash reports: user {}", id); }

void AnalyticsService::SetCrashKey(const std::string& key, const std::string& value) {
  Info("Crash reports: {} = {}", key, value);
}

}  // namespace Client
