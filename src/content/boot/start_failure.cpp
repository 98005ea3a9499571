/*
 * Tells the log and the player why the game cannot start. Report does the telling: unless asked
 * for plain text it tries the boot dialog first, and it falls back on a canvas built in code.
 * LoadBootScene and CheckStartScene test the first and the last step of the boot, and word the
 * problem and its remedy for Report. A static flag in Report limits the display to the first
 * failure of the process.
 */
#include "content/boot/start_failure.h"

#include "content/boot/app_language.h"
#include "content/boot/message_box.h"
#include "content/loadables/scene.h"
#include "content/versions/versions.h"
#include "engine/application/application.h"
#include "engine/base/files.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/bundles/builtin_content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace App::StartFailure {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kSortingOrder = 29000;  // over the boot screens, under the log overlay's lines
constexpr Engine::Vector2 kMargins{96, 96};
constexpr float kFontSize = 22;
constexpr Engine::Color kShade{0.08f, 0.1f, 0.16f, 1};
constexpr std::string_view kBootScene = "Assets/AppRes/Scenes/Boot.scene";

/// A start-up text, or `otherwise` where the table has none (it is read only once the boot scene runs, and emptied once
/// the start scene has loaded).
std::string TextOr(const std::string& key, const std::string& otherwise) {
  try {
    return AppLanguage::Instance().Get(key);
  } catch (const Engine::Error&) {
    return otherwise;
  }
}

// Answers false when the template is not listed or lacks parts, so that Report turns to plain
// text. It does not wait for the player: the program quits later, from the dialog's callback.
bool ShowDialog(const std::string& problem) {
  if (!Ostrel::Versions::GetAsset(MessageBox::kTemplate)) return false;
  const std::string exit = TextOr("Exit", "Exit");
  std::shared_ptr<MessageBox> box;
  try {
    // The callback ignores the answer, so both buttons and the close button quit with the failure
    // status.
    box = MessageBox::Show(
        TextOr("Tip", "The game cannot start"), problem, [](bool) { Engine::Application::Quit(kFailureStatus); }, exit,
        exit);
  } catch (const MessageBox::Lacking& failure) {
    // Found first here: the player gets the plain text, and the log both failures.
    Engine::Log::Error("The dialog cannot be shown: {0}", failure.what());
    return false;
  }
  // Both buttons would only quit: one is enough, in the middle. Nothing asks again after this.
  const Engine::Transform& dialog = box->gameObject->GetTransform();
  const auto no = dialog.Find("Buttons/No");
  const auto ok = dialog.Find("Buttons/Ok");
  if (no && ok) {
    no->GetGameObject().SetActive(false);
    if (const auto area = ok->GetGameObject().GetComponent<Engine::RectTransform>()) {
      // Only x changes, so the button stays at its height in the dialog.
      area->SetAnchoredPosition({0, area->AnchoredPosition().y});
    }
  }
  return true;
}

/// Needs no content at all: the engine's own font on a plain canvas.
void ShowPlainText(const std::string& message) {
  const auto canvas = Engine::GameObject::Create("StartFailure")->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  Engine::DontDestroyOnLoad(canvas->GetGameObject());
  const auto stretch = [](Engine::Graphic& graphic, Engine::Vector2 inset) {
    Engine::RectTransform& area = graphic.GetRectTransform();
    area.SetAnchorMin({0, 0});
    area.SetAnchorMax({1, 1});
    // With the anchors on opposite corners, the size delta is added to the parent's size: on a
    // canvas 1920 wide, an inset of 96 leaves 1824 for the text.
    area.SetSizeDelta(-inset);
  };
  const auto shade = Engine::GameObject::Create("Shade", canvas->GetTransform())->AddComponent<Engine::Image>();
  shade->color = kShade;
  stretch(*shade, {});
  const auto text = Engine::GameObject::Create("Message", canvas->GetTransform())->AddComponent<Engine::Text>();
  text->text = "The game cannot start.\n\n" + message;
  text->fontSize = kFontSize;
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  stretch(*text, kMargins);
}

}  // namespace

void Report(const std::string& problem, const std::string& remedy, Shown where) {
  static bool reported = false;
  // Comes first, so that the entry below also reaches the client log file.
  openLog();
  Engine::Log::Error("The game cannot start. {} {}", problem, remedy);
  // exchange answers the old value: false for the first report, which goes on, and true for a
  // later one, which ends after its log entry.
  if (std::exchange(reported, true)) return;
  bool shown = false;
  // If ShowDialog throws, `shown` stays false and the player still gets the plain text.
  if (where == Shown::InTheDialog) Engine::Guarded([&] { shown = ShowDialog(problem); });
  if (!shown) ShowPlainText(problem + "\n" + remedy);
}

void LoadBootScene() {
  if (Engine::BuiltinContent::LoadFirstScene()) return;
  const std::string bundle = fmt::format("{}/{}", Engine::Application::DataPath(), Engine::BuiltinContent::kFileName);
  const std::string remedy = fmt::format(
      "A game's content must have {}, with an object that has the component AppStartup, and --app must name the folder "
      "that marchland-pack app wrote from that content.",
      kBootScene);
  // Tells two causes apart: no bundle at all, or a bundle that does not hold the scene.
  if (!Engine::BuiltinContent::Bundle())
    return Report(fmt::format("There is no boot scene: {} is missing.", bundle), remedy);
  Report(fmt::format("There is no boot scene: {} holds no {}.", bundle, Engine::Files::Name(kBootScene)), remedy);
}

bool CheckStartScene(const Ostrel::Scene& loaded) {
  const std::string& scene = loaded.pathOrURL;
  // A load error is dealt with first, as a scene that did not load cannot have started the host.
  if (!loaded.error.empty()) {
    const bool listed = Ostrel::Versions::GetAsset(scene) != nullptr;
    // For a scene that the content does not list, the message ends in "cannot load: the content
    // has no such scene."; for a listed one it stops after "load".
    Report(fmt::format("The start scene {} cannot load{}.", scene, listed ? "" : ": the content has no such scene"),
           fmt::format("It is startScene of Settings/AppVersion.json, or its default where that names none; the "
                       "load said: {}",
                       loaded.error));
    return false;
  }
  if (hostStarted && !hostStarted()) {
    Report(fmt::format("The start scene {} has no Globals.", scene),
           "Give it an object with the component Globals, which opens the client log and starts the Lua host with the "
           "entry module Main (Assets/Script/Lua/Main.lua).");
    return false;
  }
  return true;
}

}  // namespace App::StartFailure
