/*
 * Shows questions in dialogs built from one template and passes the player's answer to a callback.
 * Show takes a dialog from _hidden, or has Create build one, and Init puts it in _showed; a button
 * press reaches HandleEvent, which closes the dialog back into _hidden before it runs the
 * callback. The two lists share ownership, so a dialog that no caller holds lives on until
 * Dispose.
 */
#include "content/boot/message_box.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/boot/app_language.h"
#include "content/boot/find_child.h"
#include "content/boot/start_failure.h"
#include "content/resources/assets_util.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace App {
namespace {

using Engine::Text;
using Tolvane::AssetsUtil;

constexpr std::string_view kTitle = "Title";
constexpr std::string_view kContent = "Content";
constexpr std::string_view kOkText = "Buttons/Ok/Text";
constexpr std::string_view kNoText = "Buttons/No/Text";
// The bool is the answer that the button gives: the close button counts as No.
constexpr std::pair<std::string_view, bool> kButtons[] = {
    {"Buttons/Ok", true}, {"Buttons/No", false}, {"ExitBtn", false}};

}  // namespace

// Built from the same constants that Create looks up, so the check and the lookups cannot drift
// apart.
std::vector<ChildPart> MessageBox::Parts() {
  std::vector<ChildPart> parts;
  for (const std::string_view text : {kTitle, kContent, kOkText, kNoText})
    parts.push_back({text, &Engine::TypeOf<Text>()});
  for (const auto& [path, answer] : kButtons) parts.push_back({path, &Engine::TypeOf<Engine::Button>()});
  return parts;
}

std::vector<std::shared_ptr<MessageBox>> MessageBox::_showed;
std::vector<std::shared_ptr<MessageBox>> MessageBox::_hidden;

std::shared_ptr<MessageBox> MessageBox::Show(const std::string& title, const std::string& content, Completed completed,
                                             const std::string& ok, const std::string& no) {
  std::shared_ptr<MessageBox> box = _hidden.empty() ? Create() : _hidden.front();
  // The local shared pointer keeps a reused box alive once it is out of the list; for a new box
  // nothing is erased.
  std::erase(_hidden, box);
  box->completed = std::move(completed);
  box->Init(title, content, ok, no);
  return box;
}

void MessageBox::Ask(const std::string& content, const std::string& ok_key, Completed completed) {
  const AppLanguage& texts = AppLanguage::Instance();
  // Only Lacking is handled here; any other exception from Show goes on to the caller.
  try {
    Show(texts.Get("Tip"), content, std::move(completed), texts.Get(ok_key), texts.Get("Exit"));
  } catch (const Lacking& failure) {
    // The boot cannot go on without its answer, so it stops there as at any other start that fails.
    StartFailure::Report(
        failure.what(),
        fmt::format("The boot asks with it, which needs: {}. marchland-pack checks this.", ListParts(Parts())),
        StartFailure::Shown::InPlainText);
  }
}

std::shared_ptr<MessageBox> MessageBox::Create() {
  auto box = std::make_shared<MessageBox>();
  AssetsUtil::LoadGameObject(0, kTemplate, &box->resourceItem);
  box->resourceItem->KeepAliveOnLoad();
  box->gameObject = box->resourceItem->GetGameObject();
  const Engine::Transform& root = Engine::Require(box->gameObject, kTemplate).GetTransform();
  // Checked before the lookups below, so that the exception names all the missing parts and not
  // just the first.
  if (const std::vector<std::string> missing = MissingParts(root, Parts()); !missing.empty()) {
    // Half a dialog would sit on the screen with buttons that do nothing.
    AssetsUtil::Recycle(box->resourceItem->guid);
    throw Lacking(fmt::format("The dialog {} has {}.", kTemplate, fmt::join(missing, ", ")));
  }
  Engine::DontDestroyOnLoad(box->gameObject);

  box->_title = RequireChild<Text>(root, kTitle);
  box->_content = RequireChild<Text>(root, kContent);
  box->_textOk = RequireChild<Text>(root, kOkText);
  box->_textNo = RequireChild<Text>(root, kNoText);
  for (const auto& [path, answer] : kButtons) {
    RequireChild<Engine::Button>(root, path)->onClick.Add({box.get(), [isOk = answer](MessageBox& self) {
                                                             self.HandleEvent(isOk);
                                                           }});
  }
  return box;
}

void MessageBox::Init(const std::string& title, const std::string& content, const std::string& ok,
                      const std::string& no) {
  _title->text = title;
  _content->text = content;
  _textOk->text = ok;
  _textNo->text = no;
  gameObject->SetActive(true);
  _showed.push_back(Engine::Share(*this));
  _visible = true;
}

void MessageBox::HandleEvent(bool isOk) {
  // A press that arrives after the dialog has closed gives no second answer.
  if (!_visible) return;
  Close();
  // Taken first: the callback may ask again at once, and then gets this same dialog.
  std::exchange(completed, {})(isOk);
}

void MessageBox::Close() {
  gameObject->SetActive(false);
  _visible = false;
  // emplace_back returns the new entry, which erase then looks for in _showed. As the box enters
  // _hidden first, it has an owner throughout.
  std::erase(_showed, _hidden.emplace_back(Engine::Share(*this)));
}

void MessageBox::CloseAll() {
  while (!_showed.empty()) _showed.front()->Close();
}

void MessageBox::Dispose() {
  for (auto* list : {&_showed, &_hidden}) {
    // Each list is emptied before its boxes are recycled, so Show cannot pick up a box whose
    // object has been given back.
    for (const auto& box : std::exchange(*list, {})) {
      box->_visible = false;
      AssetsUtil::Recycle(std::exchange(box->resourceItem, nullptr)->guid);
    }
  }
}

}  // namespace App
