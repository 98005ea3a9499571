/*
 * Takes the application from its first frame to the update scene. Boot applies the settings,
 * initializes the content runtime and reads the start-up texts; a development build then updates
 * from the manifests at hand, while others first ask the server for a version document. Follow
 * decides between the store, the update scene and a content update. The waiting steps are
 * routines, and a failed one ends by offering a retry that starts a new routine. AppVersion holds
 * the version that these steps compare, reset and record.
 */
#include "content/boot/app_startup.h"

#include "content/boot/app_config.h"
#include "content/boot/app_language.h"
#include "content/boot/app_version.h"
#include "content/boot/login_servers.h"
#include "content/boot/message_box.h"
#include "content/boot/version_document.h"
#include "content/download/download.h"
#include "content/loadables/scene.h"
#include "content/manifest/string_extensions.h"
#include "content/resources/assets_util.h"
#include "content/runtime/logger.h"
#include "content/versions/initialize_versions.h"
#include "content/versions/update_versions.h"
#include "content/versions/versions.h"
#include "engine/application/application.h"
#include "engine/device/device.h"
#include "engine/net/web_request.h"
#include "engine/reflect/type.h"
#include "engine/ui/graphic.h"

namespace App {
namespace {

using Ostrel::Versions;

constexpr int kFrameRate = 60;
constexpr const char* kCantStartKey = "CantStart";
constexpr std::string_view kCantStartText = "The game cannot read its files. Try again, or install it anew.";

void LoadUpdateScene() { Ostrel::Scene::LoadAsync(AppVersion::Get().updateScene); }

/// Stays on screen, since there is nowhere else to go with this build.
void ShowStorePrompt(const std::string& address) {
  // The address is captured by value, since the answer comes after this call has returned. Opening
  // the store asks again, so only a refusal leaves the prompt, by quitting.
  MessageBox::Ask(AppLanguage::Instance().Get("NeedDownLoadNew"), "Download", [address](bool download) {
    if (!download) {
      AppStartup::Quit();
      return;
    }
    Engine::Device::Current().OpenURL(address);
    ShowStorePrompt(address);
  });
}

/// None, with the reason in the log, when the request failed or brought something else.
std::optional<VersionDocument> ReadDocument(const Engine::WebRequest& request) {
  try {
    // Thrown only to reach the handler below, so that a failed request and an unreadable document
    // end in the same way for the caller.
    if (const std::string failure = request.GetError(); !failure.empty()) throw Engine::Error(failure);
    Engine::Log::Info("{}", request.Body());
    return VersionDocument::Parse(request.Body(), AppVersion::Get().channel,
                                  Engine::Device::Current().UniqueIdentifier());
  } catch (const Engine::Error& failure) {
    Engine::Log::Error("{}", failure.what());
    return std::nullopt;
  }
}

}  // namespace

void AppStartup::Describe(Engine::Type<AppStartup>& type) {
  type.Field("keys", &AppStartup::keys)
      .Field("loadMode", &AppStartup::loadMode)
      .Field("version", &AppStartup::version)
      .Field("language", &AppStartup::language);
}

// Refusing any of the dialogs in this namespace's start-up code ends here. Downloads are cleared
// before the application is told to quit.
void AppStartup::Quit() {
  Ostrel::Download::ClearAllDownloads();
  Engine::Application::Quit();
}

// Copied on every frame, so a change of the switch at run time reaches the content runtime without
// a restart.
void AppStartup::Update() { Ostrel::Logger::Loggable = AppConfig::Get().assetLoggable; }

std::string AppStartup::LoadByName(const std::string& assetPath) const {
  // The mode is fixed by the method, not read from loadMode; ConfigureRuntime has already chosen
  // the method by it.
  return AliasOf(assetPath, keys, LoadMode::LoadByName);
}

std::string AppStartup::LoadByNameWithoutExtension(const std::string& assetPath) const {
  return AliasOf(assetPath, keys, LoadMode::LoadByNameWithoutExtension);
}

Engine::Routine AppStartup::Boot() {
  Tolvane::AssetsUtil::Init();
  Engine::Application::SetTargetFrameRate(kFrameRate);
  ReadSettings();
  // Has to run before InitializeAsync below, so that the runtime starts with its offline mode and
  // load path set.
  ConfigureRuntime();
  Engine::DontDestroyOnLoad(this);

  const auto initialization = Versions::InitializeAsync();
  co_await Engine::WaitUntil([&] { return initialization->isDone(); });
  LogInitialization(*initialization);
  // Runs before the version is compared with the server's, so that lost content is seen as a
  // difference and fetched again.
  ForgetDroppedContent(*initialization);
  // Read before the error is looked at, because the dialog about a failed initialization takes its
  // message from these texts.
  if (!ReadStartUpTexts()) co_return;
  if (!initialization->error.empty()) {
    StopAtFailedInitialization(initialization->error);
    co_return;
  }
  GoOnAfterInitialization(initialization->manifests);
}

void AppStartup::GoOnAfterInitialization(const std::vector<std::string>& manifests) {
  if (AppConfig::Get().development) {
    // No server is asked here, so the version goes back to its reset state and the manifests found
    // by the initialization are used.
    AppVersion::Get().ResetVerInfo();
    StartRoutine(UpdateManifests(manifests));
  } else {
    StartRoutine(CheckCDNVersion());
  }
}

// The retry after a failed initialization. It repeats neither the settings nor the texts: they are
// in place, and AppLanguage::Read would throw on keys that it already has.
Engine::Routine AppStartup::InitializeAgain() {
  const auto initialization = Versions::InitializeAsync();
  co_await Engine::WaitUntil([&] { return initialization->isDone(); });
  LogInitialization(*initialization);
  ForgetDroppedContent(*initialization);
  if (!initialization->error.empty()) {
    StopAtFailedInitialization(initialization->error);
  } else {
    GoOnAfterInitialization(initialization->manifests);
  }
}

bool AppStartup::ReadStartUpTexts() {
  try {
    AppLanguage::Instance().Read(Engine::Require(language, "the start-up text table"));
    return true;
  } catch (const std::exception& failure) {
    // No dialog can ask without its texts: the boot screen says it.
    Engine::Log::Error("The game cannot start, since its start-up texts cannot be read: {0}", failure.what());
    // The label is optional; without it, the log alone tells the reason.
    if (version) version->text = kCantStartText;
    return false;
  }
}

void AppStartup::StopAtFailedInitialization(const std::string& cause) {
  // Going on without the manifests would end at a scene that cannot load, with nothing on the screen.
  Engine::Log::Error("The game cannot start, since its content cannot be read: {0}", cause);
  const AppLanguage& texts = AppLanguage::Instance();
  // The text table may lack this key, and Get would throw, so the built-in English text stands in.
  const std::string message = texts.Has(kCantStartKey) ? texts.Get(kCantStartKey) : std::string(kCantStartText);
  try {
    const Engine::Callback<void()> retry{this, [](AppStartup& self) { self.StartRoutine(self.InitializeAgain()); }};
    MessageBox::Ask(message, "Retry", [retry](bool again) { again ? retry() : Quit(); });
  } catch (const std::exception& failure) {
    // The dialog itself comes with the content that failed: the boot screen says it instead.
    Engine::Log::Error("The dialog cannot be shown: {0}", failure.what());
    if (version) version->text = message;
  }
}

void AppStartup::ForgetDroppedContent(const Ostrel::InitializeVersions& initialization) {
  AppVersion& versionInfo = AppVersion::Get();
  // Taken before any reset, so that the warning can name both the version given up and the one
  // that replaces it.
  const std::string stored = versionInfo.GetVerText();
  // Damaged content resets the version in any case; content that is merely not installed does so
  // only when the stored version isn't the packaged one.
  if (!initialization.dropped.empty()) {
    versionInfo.ResetVerInfo();
    Engine::Log::Warning("The content version {0} counted on {1}, which was damaged: it is {2} again", stored,
                         Ostrel::StringExtensions::Join(", ", initialization.dropped), versionInfo.GetVerText());
  } else if (!initialization.uninstalled.empty() && !versionInfo.IsPackaged()) {
    // A cleaner may take the installed manifest and its side file together: nothing is damaged, and yet the content
    // that the stored version claims is not there.
    versionInfo.ResetVerInfo();
    Engine::Log::Warning("The content version {0} counted on {1}, which is not installed: it is {2} again", stored,
                         Ostrel::StringExtensions::Join(", ", initialization.uninstalled), versionInfo.GetVerText());
  } else {
    return;
  }
  if (version) version->text = versionInfo.GetVerText();
}

void AppStartup::ReadSettings() {
  const AppConfig& appConfig = AppConfig::Get();
  Engine::Log::SetFilter(appConfig.logType);
  appConfig.PrintAppConfig();
  // Has to precede GetVerText, so that the label shows the local version.
  AppVersion::Get().InitLocal();
  if (version) version->text = AppVersion::Get().GetVerText();
}

void AppStartup::ConfigureRuntime() {
  // Cleared first because it is static: with any other load mode no earlier hook remains.
  Versions::customLoadPath = nullptr;
  if (loadMode == LoadMode::LoadByName) {
    Versions::customLoadPath = {this, &AppStartup::LoadByName};
  } else if (loadMode == LoadMode::LoadByNameWithoutExtension) {
    Versions::customLoadPath = {this, &AppStartup::LoadByNameWithoutExtension};
  }
  Versions::OfflineMode = AppConfig::Get().development;
  // The store and retry prompts can appear before anything is downloaded, so their template has to
  // be there already.
  Versions::NeededBeforeDownload = {MessageBox::kTemplate};
  Versions::getDownloadURL = {&AppVersion::Get(), &AppVersion::getDownloadURL};
}

Engine::Routine AppStartup::CheckCDNVersion() {
  const std::string address = AppVersion::Get().versionCDN;
  Engine::Log::Info("{}", address);
  const Engine::WebRequest request(address, {.timeout = TIME_OUT});
  co_await Engine::WaitUntil([&] { return request.IsDone(); });
  // The retry starts this routine anew with a fresh request, since the finished one can't be
  // waited for again.
  if (const std::optional<VersionDocument> document = ReadDocument(request)) {
    Follow(*document);
  } else {
    OfferRetry({this, [](AppStartup& self) { self.StartRoutine(self.CheckCDNVersion()); }});
  }
}

void AppStartup::Follow(const VersionDocument& document) {
  AppVersion& versionInfo = AppVersion::Get();
  // The addresses and login servers are taken over before the version is looked at, so they are
  // set even when there is nothing to update.
  versionInfo.downLoadURl = versionInfo.resCDN = document.content_address;
  loginIP = std::make_shared<std::vector<std::string>>(document.login_servers);

  // The first part is never compared, and an earlier version on the server is an update like any other.
  const ContentVersion& served = document.version;
  // A different second part, higher or lower, can't be bridged by content: with 4 served and 3
  // here, the player is sent to the store.
  if (served.b != versionInfo.curB()) {
    ShowStorePrompt(document.store_address);
    return;
  }
  // With c, d, e at 5, 2, 0 here, a served 5, 1, 0 differs and is fetched, though it is lower.
  // Served 5, 2, 0 goes straight to the update scene, even if the first part is another.
  const bool differs =
      served.c != versionInfo.curC() || served.d != versionInfo.curD() || served.e != versionInfo.curE();
  if (!differs) {
    LoadUpdateScene();
    return;
  }
  // Content changes only with a manifest: storing a version that names none would claim content that never came, and
  // the next start would not look for it again.
  if (document.manifests.empty()) {
    Engine::Log::Error("Failed to update to {0}: the version document lists no manifest", served.Text());
    OfferRetry({this, [](AppStartup& self) { self.StartRoutine(self.CheckCDNVersion()); }});
    return;
  }
  versionInfo.RecordTempVersion(served.a, served.b, served.c, served.d, served.e);
  StartRoutine(UpdateManifests(document.manifests));
}

// The list is taken by value, because the routine outlives the caller's document while it waits.
Engine::Routine AppStartup::UpdateManifests(std::vector<std::string> manifests) {
  const auto update = Versions::UpdateAsync(manifests);
  co_await Engine::WaitUntil([&] { return update->isDone(); });
  update->Commit();
  if (!LogIfFailed(*update)) {
    Ostrel::Logger::I("Success to update versions with:");
  } else if (!AppConfig::Get().development) {
    OfferRetry({this, [manifests](AppStartup& self) { self.StartRoutine(self.UpdateManifests(manifests)); }});
    co_return;
  }
  LoadUpdateScene();
}

// The callback is moved into the dialog's handler, since the answer arrives after this call has
// returned. Refusing quits, so each failure that leads here ends in another attempt or in leaving.
void AppStartup::OfferRetry(Engine::Callback<void()> retry) {
  MessageBox::Ask(AppLanguage::Instance().Get("CheckNetwork"), "Retry",
                  [retry = std::move(retry)](bool again) { again ? retry() : Quit(); });
}

}  // namespace App
