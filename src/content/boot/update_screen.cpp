/*
 * Brings the content up to date and then enters the start scene. StartUpdate leads to CheckUpdate,
 * which finds out what is missing; if the player agrees, StartDownload fetches it, and OnComplete
 * goes back to CheckUpdate whether the download worked or not. Only a check that finds nothing
 * missing leads on to EnterStartScene, which stores the pending version and loads the scene.
 * Waiting is done in routines, and questions go through MessageBox, whose callback carries on or
 * quits.
 */
#include "content/boot/update_screen.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/boot/app_language.h"
#include "content/boot/app_version.h"
#include "content/boot/find_child.h"
#include "content/boot/message_box.h"
#include "content/boot/network_monitor.h"
#include "content/boot/start_failure.h"
#include "content/loadables/scene.h"
#include "content/runtime/utility.h"
#include "content/versions/download_versions.h"
#include "content/versions/get_download_size.h"
#include "content/versions/versions.h"
#include "engine/application/application.h"
#include "engine/base/text.h"
#include "engine/ui/graphic.h"

namespace App {
namespace {

using Engine::NetworkReachability;
using Ostrel::Utility;
using Ostrel::Versions;

const std::string& TextOf(const std::string& key) { return AppLanguage::Instance().Get(key); }

constexpr std::string_view kProgress = "Progress";
constexpr std::string_view kProgressText = "ProgressText";
constexpr std::string_view kVersion = "Version";
constexpr std::string_view kTipText = "TipText";

}  // namespace

std::vector<ChildPart> UpdateScreen::Parts() {
  const Engine::TypeInfo* text = &Engine::TypeOf<Engine::Text>();
  return {{kProgress, &Engine::TypeOf<Engine::Image>()}, {kProgressText, text}, {kVersion, text}, {kTipText, text}};
}

void UpdateScreen::Quit() { Engine::Application::Quit(); }

// The monitor holds the screen weakly, so the subscription ends with it.
void UpdateScreen::Start() {
  // Without them the screen would stand still, and nothing would ever enter the start scene.
  if (const std::vector<std::string> missing = MissingParts(GetTransform(), Parts()); !missing.empty()) {
    StartFailure::Report(
        fmt::format("The update scene {} has {}.", AppVersion::Get().updateScene, fmt::join(missing, ", ")),
        fmt::format("Its object with the component UpdateScreen needs: {}. marchland-pack checks this.",
                    ListParts(Parts())));
    return;
  }
  // Subscribed only after the check above, since the handler writes to progressText.
  NetworkMonitor::Instance().onReachabilityChanged.Add({this, &UpdateScreen::OnReachablityChanged});
  progress = RequireChild<Engine::Image>(GetTransform(), kProgress);
  progressText = RequireChild<Engine::Text>(GetTransform(), kProgressText);
  version = RequireChild<Engine::Text>(GetTransform(), kVersion);
  tipText = RequireChild<Engine::Text>(GetTransform(), kTipText);
  // The table writes a line break as a backslash followed by n; this puts the real character in
  // its place.
  tipText->text = Engine::ReplaceAll(TextOf("UpdateTips"), "\\n", "\n");
  version->text = AppVersion::Get().GetVerText();
  StartUpdate();
}

// Dialogs survive scene loads, so without this they would outlive the screen that asked.
void UpdateScreen::OnDestroy() { MessageBox::Dispose(); }

void UpdateScreen::StartUpdate() {
  OnMessage(TextOf("GetVerInfo"));
  if (Engine::Device::Current().Reachability() != NetworkReachability::NotReachable) {
    StartRoutine(CheckUpdate());
    return;
  }
  OfferRetry("CantCheckVersion");
}

// Retry goes through the whole of StartUpdate, so the network is tested again; Exit and the close
// button both quit.
void UpdateScreen::OfferRetry(const std::string& text_key) {
  MessageBox::Ask(TextOf(text_key), "Retry",
                  {this, [](UpdateScreen& self, bool retry) { retry ? self.StartUpdate() : Quit(); }});
}

void UpdateScreen::OnReachablityChanged(NetworkReachability r) {
  // Only the loss is announced. The text stays until another message replaces it, which a running
  // download does on its next frame.
  if (r == NetworkReachability::NotReachable) OnMessage(TextOf("NetErr"));
}

void UpdateScreen::OnMessage(std::string msg) { progressText->text = std::move(msg); }

void UpdateScreen::OnProgress(float p) { progress->fillAmount = p; }

Engine::Routine UpdateScreen::CheckUpdate() {
  const auto missing = Versions::GetDownloadSizeAsync();
  // `missing` lives in the routine's frame, so the lambda's reference to it holds while the
  // routine is suspended.
  co_await Engine::WaitUntil([&] { return missing->isDone(); });
  if (!missing->error.empty()) {
    OfferRetry("CheckNetwork");  // a list that was cut short must not pass for a complete game
  } else if (missing->result.empty()) {
    Engine::Log::Info("无需更新");
    StartRoutine(EnterStartScene());
  } else {
    const std::string size = Utility::FormatBytes(missing->totalSize);
    // The callback takes its own share of `missing`, because this routine ends before the player
    // answers and the list of files is still needed then.
    MessageBox::Ask(
        Engine::Format(TextOf("NeedDownload"), {size}), "Download",
        {this, [missing](UpdateScreen& self, bool agreed) { agreed ? self.StartDownload(missing->result) : Quit(); }});
  }
}

void UpdateScreen::StartDownload(const std::vector<Ostrel::DownloadInfo>& files) {
  const auto download = Versions::DownloadAsync(files);
  download->completed = {this, &UpdateScreen::OnComplete};
  StartRoutine(DoDownload(download, download->totalSize));
}

// `opr` is taken by value, so the routine still shares ownership of the download after
// StartDownload has returned.
Engine::Routine UpdateScreen::DoDownload(std::shared_ptr<Ostrel::DownloadVersions> opr, uint64_t totalSize) {
  while (!opr->isDone()) {
    OnMessage(TextOf("Downloading") + Utility::FormatBytes(opr->downloadedBytes) + "/" +
              Utility::FormatBytes(totalSize));
    OnProgress(opr->progress);
    co_await Engine::NextFrame();
  }
}

void UpdateScreen::OnComplete(Ostrel::Operation& operation) {
  if (operation.status == Ostrel::OperationStatus::Failed) {
    // The download is not restarted directly: a new check finds what is still missing, and the
    // player is asked again before it is fetched.
    StartRoutine(CheckUpdate());
    return;
  }
  OnProgress(1);
  OnMessage(TextOf("UpdateComplete"));
  // The version is stored only for content that is all there, so what was fetched is counted once more.
  StartRoutine(CheckUpdate());
}

Engine::Routine UpdateScreen::EnterStartScene() {
  // Reached only when nothing is missing, so the pending version can be committed; when there is
  // none, this changes nothing.
  AppVersion::Get().SaveTempToPlayerPrefs();
  version->text = AppVersion::Get().GetVerText();
  // Gives the new version text a frame on the screen before the load begins.
  co_await Engine::NextFrame();

  OnMessage(TextOf("LoadGameScene"));
  if (AppVersion::Get().startScene.empty()) {
    StartFailure::Report("No start scene is set.",
                         "Set startScene in Settings/AppVersion.json to the path of a scene that holds Globals.");
    co_return;
  }
  // The load destroys this screen, and this routine with it, so the last step is the scene's callback.
  const auto scene = Ostrel::Scene::LoadAsync(AppVersion::Get().startScene, [](Ostrel::Scene& loaded) {
    // The texts are released only after a good start, as the failure dialog inside CheckStartScene
    // reads some of them.
    if (StartFailure::CheckStartScene(loaded)) AppLanguage::Instance().Dispose();
  });
  while (!scene->isDone()) {
    OnProgress(scene->progress);
    co_await Engine::NextFrame();
  }
}

}  // namespace App
