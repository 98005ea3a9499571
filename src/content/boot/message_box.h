// The two-button dialog of the boot and update screens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/boot/find_child.h"
#include "engine/base/callback.h"
#include "engine/scene/game_object.h"

namespace Engine {
class Text;
}

namespace Tolvane {
class ResourceItem;
}

namespace App {

/// Survives scene loads. A closed dialog is kept for the next question, until `Dispose`.
class MessageBox : public Engine::Shared {
 public:
  /// True for the first button; false for the second and for the close button.
  using Completed = Engine::Callback<void(bool)>;

  /// The dialog's template, which must load before anything can be downloaded.
  static constexpr const char* kTemplate = "Assets/AppRes/UI/Prefabs/MessageBox.prefab";
  /// The children of the template that a dialog looks up.
  static std::vector<ChildPart> Parts();

  /// What `Show` throws when the template lacks one of `Parts()`, naming the template and each missing part. No
  /// object is left behind.
  class Lacking : public Engine::Error {
   public:
    using Engine::Error::Error;
  };

  static std::shared_ptr<MessageBox> Show(const std::string& title, const std::string& content, Completed completed,
                                          const std::string& ok, const std::string& no);
  /// The boot's kind of question: "Tip", with the start-up text `ok_key` and "Exit" on the buttons. A template that
  /// lacks its parts stops the start (`StartFailure::Report`), since no answer can come.
  static void Ask(const std::string& content, const std::string& ok_key, Completed completed);
  /// No callback runs.
  static void CloseAll();
  /// Destroys every dialog, shown or hidden.
  static void Dispose();

  /// What a routine waits on.
  bool IsVisible() const { return _visible; }

  Engine::Ref<Engine::GameObject> gameObject;

 private:
  static std::shared_ptr<MessageBox> Create();

  void Init(const std::string& title, const std::string& content, const std::string& ok, const std::string& no);
  void HandleEvent(bool isOk);
  void Close();

  static std::vector<std::shared_ptr<MessageBox>> _showed;
  static std::vector<std::shared_ptr<MessageBox>> _hidden;

  std::shared_ptr<Tolvane::ResourceItem> resourceItem;
  Completed completed;
  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Text> _content;
  Engine::Ref<Engine::Text> _textOk;
  Engine::Ref<Engine::Text> _textNo;
  bool _visible = false;
};

}  // namespace App
