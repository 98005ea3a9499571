/*
 * Wraps the attribution and analytics services for the scripts, adding the settings, the start
 * order and some logging. The wrappers hold no service: they look up the installed one for each
 * call. Push tokens are raised by the analytics service, so the attribution wrapper listens there
 * and hands them to its own service. Data collection is switched on only after the analytics
 * service has reported its dependencies as available.
 */
#include "framework/sdk/sdk_wrappers.h"

#include "engine/lua/lua_value.h"
#include "engine/reflect/type.h"
#include "framework/utils/framework_settings.h"

namespace Client {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

// Looked up anew at each call, so a replacement is used at once. The slot must hold a service,
// since it is dereferenced here.
AttributionService& Attribution() { return *AttributionService::Installed(); }
AnalyticsService& Analytics() { return *AnalyticsService::Installed(); }

}  // namespace

void AttributionSdk::Describe(Engine::Type<AttributionSdk>& type) {
  using Self = AttributionSdk;
  type.Property("devKey", &Self::devKey)
      .Property("appID", &Self::appID)
      .Property("UWPAppID", &Self::UWPAppID)
      .Method("Init", &Self::Init)
      .Method("SetUserID", &Self::SetUserID)
      .Method("OnTokenReceived", [](Self& self, const Engine::LuaValue& /*sender*/,
                                    const std::string& token) { self.OnTokenReceived(token); })
      .Method("onConversionDataSuccess", &Self::onConversionDataSuccess)
      .Method("onConversionDataFail", &Self::onConversionDataFail)
      .Method("onAppOpenAttribution", &Self::onAppOpenAttribution)
      .Method("onAppOpenAttributionFailure", &Self::onAppOpenAttributionFailure);
}

AttributionSdk::AttributionSdk() {
  const auto& settings = Framework::FrameworkSettings::Get();
  devKey = settings.devKey;
  appID = settings.appID;
  UWPAppID = settings.UWPAppID;
}

// Reads the key and identifier that the constructor copied from the settings, so a change made to
// those fields in between is used. They are handed over before `Start`.
void AttributionSdk::Init() {
  Attribution().SetDebug(isDebug);
  Attribution().Initialize(devKey, appID);
  Attribution().Start();
  // The handler joins the event of the service installed at this moment. A service installed later
  // would not have it, so a port has to install its own before this runs.
  Analytics().tokenReceived.Add({this, &AttributionSdk::OnTokenReceived});
}

void AttributionSdk::SetUserID(const std::string& userId) const { Attribution().SetCustomerUserId(userId); }

void AttributionSdk::OnTokenReceived(const std::string& token) const {
  // Logs that a token came, but not the token.
  Engine::Log::Info("Received a push registration token");
  Attribution().SetUninstallToken(token);
}

void AttributionSdk::onConversionDataSuccess(const std::string& conversionData) const {
  Attribution().WriteLog("didReceiveConversionData", conversionData);
}

void AttributionSdk::onConversionDataFail(const std::string& error) const {
  Attribution().WriteLog("didReceiveConversionDataWithError", error);
}

void AttributionSdk::onAppOpenAttribution(const std::string& attributionData) const {
  Attribution().WriteLog("onAppOpenAttribution", attributionData);
}

void AttributionSdk::onAppOpenAttributionFailure(const std::string& error) const {
  Attribution().WriteLog("onAppOpenAttributionFailure", error);
}

void AnalyticsSdk::Describe(Engine::Type<AnalyticsSdk>& type) {
  type.Method("Init", &AnalyticsSdk::Init)
      .Method("SetUserID", &AnalyticsSdk::SetUserID)
      .Method("SetCustomKey", &AnalyticsSdk::SetCustomKey);
}

void AnalyticsSdk::Init() {
  // The answer comes in a later frame, so the callback holds a share of this object to keep it
  // alive until then.
  Analytics().CheckDependencies(
      [self = Engine::Share(*this)](DependencyStatus status) { self->OnDependenciesChecked(status); });
}

void AnalyticsSdk::OnDependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  // Without the dependencies nothing below runs: collection is not switched on and no message
  // handler is added.
  if (dependencyStatus != DependencyStatus::Available) {
    return Engine::Log::Error("The analytics service lacks its dependencies: {}", Engine::EnumName(status));
  }
  Engine::Log::Info("Enabling data collection.");
  Analytics().SetAnalyticsCollection(true);
  Analytics().SetSessionTimeout(kSessionTimeout);
  Analytics().SetCrashCollection(true);
  Analytics().messageReceived.Add(
      [](const std::string& sender) { Engine::Log::Info("Received a new message from: {}", sender); });
}

// Analytics and crash reports each take their own user identifier, so both are set, whatever the
// dependency check has answered.
void AnalyticsSdk::SetUserID(const std::string& userId) const {
  Analytics().SetAnalyticsUserId(userId);
  Analytics().SetCrashUserId(userId);
}

// The key goes to the crash reports, not to the analytics events.
void AnalyticsSdk::SetCustomKey(const std::string& key, const std::string& val) const {
  Analytics().SetCrashKey(key, val);
}

void BaseSdk::Describe(Engine::Type<BaseSdk>& type) { type.Method("Init", &BaseSdk::Init); }

}  // namespace Client
