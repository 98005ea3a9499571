#include "framework/diagnostics/net_package.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/reflect/type.h"
#include "framework/utils/framework_settings.h"

namespace Framework {
namespace {

constexpr double kRefreshSeconds = 1;
constexpr int kHighestBit = 31;

}  // namespace

void NetPackage::Describe(Engine::Type<NetPackage>& type) {
  type.Property("msgName", &NetPackage::msgName)
      .Property("time", &NetPackage::time)
      .Property("msgType", &NetPackage::msgType)
      .Property("uid", &NetPackage::uid)
      .Property("json", &NetPackage::json)
      .Method("Copy", &NetPackage::Copy);
}

void NetPackage::Copy() const {
  Engine::Device::Current().SetClipboard(json);
  const std::string& viewer = FrameworkSettings::Get().jsonViewerUrl;
  if (!viewer.empty()) Engine::Device::Current().OpenURL(viewer);
}

void NetPackageCache::Describe(Engine::Type<NetPackageCache>& type) {
  type.StaticProperty("packages", &packages)
      .Static("AddPackage", &AddPackage, {""})
      .Static("Clear", &Clear)
      .Static("UpdateShowList", &UpdateShowList, {""});
}

void NetPackageCache::AddPackage(std::string argsJson, int msgType, std::string msgName, std::string uid) {
  NetPackage& package = *packages.emplace_back(std::make_shared<NetPackage>());
  package.time = static_cast<float>(Engine::Time::Real());
  package.json = std::move(argsJson);
  package.msgType = static_cast<MSG_TYPE>(1U << (msgType & kHighestBit));
  package.msgName = std::move(msgName);
  package.uid = std::move(uid);
}

NetPackages NetPackageCache::UpdateShowList(int filterType, std::string_view msgName) {
  NetPackages shown;
  std::copy_if(packages.rbegin(), packages.rend(), std::back_inserter(shown), [&](const auto& package) {
    return package && (static_cast<int>(package->msgType) & filterType) != 0 &&
           package->msgName.find(msgName) != std::string::npos;
  });
  return shown;
}

void NetDebugger::Describe(Engine::Type<NetDebugger>& type) {
  type.Field("TypeFilter", &NetDebugger::TypeFilter, Engine::kVisibleToLua)
      .Field("MsgName", &NetDebugger::MsgName, Engine::kVisibleToLua)
      .Property("packages", &NetDebugger::packages)
      .Method("FilterChanged", &NetDebugger::FilterChanged)
      .Method("Clear", &NetDebugger::Clear);
}

void NetDebugger::FilterChanged() {
  packages = NetPackageCache::UpdateShowList(static_cast<int>(TypeFilter), MsgName);
  curTime = Engine::Time::Real();
}

void NetDebugger::Clear() {
  NetPackageCache::Clear();
  FilterChanged();
}

void NetDebugger::Update() {
  if (Engine::Time::Real() - curTime > kRefreshSeconds) FilterChanged();
}

}  // namespace Framework
