/*
 * Starts the services in a fixed order and passes the user's identifier to both. The two service
 * wrappers exist from construction, while the platform object is made by the first `InitSdk`, so
 * `SDK` is empty until then.
 */
#include "framework/sdk/sdk_manager.h"

#include "engine/reflect/type.h"

namespace Client {

void SdkManager::Describe(Engine::Type<SdkManager>& type) {
  // Adds `Instance` and `Init`, through which scripts reach the manager.
  SceneSingleton::Describe(type);
  type.ReadOnly("SDK", &SdkManager::sdk)
      .ReadOnly("AttributionSdk", &SdkManager::m_attribution)
      .ReadOnly("AnalyticsSdk", &SdkManager::m_analytics)
      .Method("InitSdk", &SdkManager::InitSdk)
      .Method("SetUserID", &SdkManager::SetUserID)
      .Method("TestLogExceptionCA", &SdkManager::TestLogExceptionCA)
      .Method("TestLogExceptionCB", &SdkManager::TestLogExceptionCB);
}

void SdkManager::InitSdk() {
  m_attribution->Init();
  m_analytics->Init();
  // A repeated call keeps the platform object that scripts may already hold.
  if (!sdk) sdk = std::make_shared<AndroidSdk>();
  sdk->Init();
}

void SdkManager::SetUserID(const std::string& id) const {
  m_attribution->SetUserID(id);
  m_analytics->SetUserID(id);
}

}  // namespace Client
