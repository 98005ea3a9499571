/*
 * Keeps the content version in three states: the packaged one in the asset's own fields, the
 * current one, and a pending one. InitLocal chooses the current version from the stored integers;
 * RecordTempVersion sets a pending one aside, and SaveTempToPlayerPrefs later makes it current and
 * writes it through Store.
 */
#include "content/boot/app_version.h"

#include <utility>

#include "content/runtime/settings.h"
#include "engine/application/preferences.h"
#include "engine/reflect/type.h"

namespace App {
namespace {

namespace Preferences = Engine::Preferences;

// InitLocal and Store both walk this table, so reading and writing use the same keys; changing a
// key would leave versions stored earlier unread.
constexpr std::pair<const char*, int32_t ContentVersion::*> kStoredParts[] = {{"versionA", &ContentVersion::a},
                                                                              {"versionB", &ContentVersion::b},
                                                                              {"versionC", &ContentVersion::c},
                                                                              {"versionD", &ContentVersion::d},
                                                                              {"versionE", &ContentVersion::e}};

}  // namespace

void AppVersion::Describe(Engine::Type<AppVersion>& type) {
  type.Field("updateScene", &AppVersion::updateScene)
      .Field("startScene", &AppVersion::startScene)
      .Field("channel", &AppVersion::channel)
      .Field("versionCDN", &AppVersion::versionCDN)
      .Field("a", &AppVersion::a)
      .Field("b", &AppVersion::b)
      .Field("c", &AppVersion::c)
      .Field("d", &AppVersion::d)
      .Field("e", &AppVersion::e)
      .Field("resCDN", &AppVersion::resCDN)
      .Field("downLoadURl", &AppVersion::downLoadURl);
}

AppVersion& AppVersion::Get() { return Ostrel::SettingsOrDefault<AppVersion>("AppVersion"); }

void AppVersion::InitLocal() {
  ReadVerInfoToCur();
  if (!Preferences::HasKey("versionA")) return;
  for (const auto& [key, part] : kStoredParts) m_current.*part = Preferences::GetInt(key);
  // Only a and b identify the build. With 1.2.0.0.0 packaged, a stored 1.2.0.0.7 is kept, while a
  // stored 1.1.0.0.9 is replaced by 1.2.0.0.0.
  if (curA() != a || curB() != b) ResetVerInfo();
}

bool AppVersion::IsPackaged() const { return curA() == a && curB() == b && curC() == c && curD() == d && curE() == e; }

void AppVersion::ResetVerInfo() {
  ReadVerInfoToCur();
  Store();
}

void AppVersion::RecordTempVersion(int32_t cdnVersionA, int32_t cdnVersionB, int32_t cdnVersionC, int32_t cdnVersionD,
                                   int32_t cdnVersionE) {
  _tempA = cdnVersionA;
  _tempB = cdnVersionB;
  _tempC = cdnVersionC;
  _tempD = cdnVersionD;
  _tempE = cdnVersionE;
  _change = true;
}

void AppVersion::SaveTempToPlayerPrefs() {
  // Clearing the flag makes a second call do nothing; without the test, a run with no pending
  // version would store 0.0.0.0.0.
  if (!std::exchange(_change, false)) return;
  m_current = {_tempA, _tempB, _tempC, _tempD, _tempE};
  Store();
}

void AppVersion::Store() const {
  for (const auto& [key, part] : kStoredParts) Preferences::SetInt(key, m_current.*part);
}

}  // namespace App
