/*
 * Registers the services, their script wrappers and the platform classes, with names that carry a
 * `Client.` prefix.
 */
#include "framework/sdk/register.h"

#include "engine/reflect/type.h"
#include "framework/sdk/sdk_manager.h"

namespace Framework {

void RegisterSdks() {
  using enum Client::DependencyStatus;
  // The pairs are listed by hand, so a new enumerator needs its own pair here.
  Engine::RegisterEnum<Client::DependencyStatus>("Client.DependencyStatus",
                                                 {{"Available", Available}, {"UnavailableOther", UnavailableOther}});
  Engine::Register<Client::AttributionService>("Client.AttributionService");
  Engine::Register<Client::AnalyticsService>("Client.AnalyticsService");
  Engine::Register<Client::AnalyticsParameter>("Client.AnalyticsParameter");
  // The base is `Engine::Behaviour` and not the singleton template, whose methods come in through
  // the manager's own description.
  Engine::Register<Client::SdkManager, Engine::Behaviour>("Client.SdkManager");
  Engine::Register<Client::AttributionSdk>("Client.AttributionSdk");
  Engine::Register<Client::AnalyticsSdk>("Client.AnalyticsSdk");
  Engine::Register<Client::BaseSdk>("Client.BaseSdk");
  Engine::Register<Client::AndroidSdk, Client::BaseSdk>("Client.AndroidSdk");
  Engine::Register<Client::IosSdk, Client::BaseSdk>("Client.IosSdk");
  Engine::Register<Client::PCSdk, Client::BaseSdk>("Client.PCSdk");
}

}  // namespace Framework
