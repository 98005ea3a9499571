// Starts and feeds the outside services for the scripts.
#pragma once

#include <memory>

#include "framework/sdk/sdk_wrappers.h"
#include "framework/singleton/scene_singleton.h"

namespace Client {

class SdkManager : public Tolvane::SceneSingleton<SdkManager> {
 public:
  static void Describe(Engine::Type<SdkManager>& type);

  void InitSdk();
  void SetUserID(const std::string& id) const;

  /// Both always throw, to check the crash reports.
  void TestLogExceptionCA() const { throw Engine::Error("Test failure A for the crash reports"); }
  void TestLogExceptionCB() const { throw Engine::Error("Test failure B for the crash reports"); }

 private:
  std::shared_ptr<AttributionSdk> m_attribution = std::make_shared<AttributionSdk>();
  std::shared_ptr<AnalyticsSdk> m_analytics = std::make_shared<AnalyticsSdk>();
  std::shared_ptr<BaseSdk> sdk;
};

}  // namespace Client
