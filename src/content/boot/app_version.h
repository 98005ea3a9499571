// The settings asset "AppVersion", and the content version: the packaged one, the current one and the pending one.
#pragma once

#include <string>

#include "content/boot/content_version.h"
#include "engine/assets/asset.h"

namespace App {

class AppVersion : public Engine::Asset {
 public:
  static void Describe(Engine::Type<AppVersion>& type);
  /// The defaults when the application has no such asset.
  static AppVersion& Get();

  /// Takes the stored version, unless it belongs to another build of the application.
  void InitLocal();
  /// Makes the packaged version current, and stores it.
  void ResetVerInfo();
  /// Makes the packaged version current, and stores nothing.
  void ReadVerInfoToCur() { m_current = {a, b, c, d, e}; }
  /// Whether the current version is the packaged one.
  bool IsPackaged() const;

  /// Pending until all its bundles are in place: a restart before that goes on from the current version.
  void RecordTempVersion(int32_t cdnVersionA, int32_t cdnVersionB, int32_t cdnVersionC, int32_t cdnVersionD,
                         int32_t cdnVersionE);
  /// Makes the pending version, if there is one, current, and stores it.
  void SaveTempToPlayerPrefs();

  int32_t curA() const { return m_current.a; }
  int32_t curB() const { return m_current.b; }
  int32_t curC() const { return m_current.c; }
  int32_t curD() const { return m_current.d; }
  int32_t curE() const { return m_current.e; }
  std::string GetVerText() const { return m_current.Text(); }

  std::string getDownloadURL(const std::string& file) const { return downLoadURl + file; }
  void SetDownLoadUrl(std::string url) { downLoadURl = std::move(url); }

  std::string updateScene = "Assets/AppRes/Scenes/Update";
  std::string startScene = "Assets/Arts/Scenes/StartScene";
  std::string channel = "googlePlay";
  std::string versionCDN = "http://127.0.0.1:8787/version.json";
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
  std::string resCDN;
  std::string downLoadURl;

 private:
  void Store() const;

  ContentVersion m_current;
  int32_t _tempA = 0;
  int32_t _tempB = 0;
  int32_t _tempC = 0;
  int32_t _tempD = 0;
  int32_t _tempE = 0;
  bool _change = false;  // whether the five above are a version to commit
};

}  // namespace App
