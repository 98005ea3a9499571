// The toolkit's button.
#pragma once

#include "engine/toolkit/container.h"

namespace Engine {
class AudioClip;
}

namespace Engine::Toolkit {

/// Looks like its children, which shrink a little while it is pressed and fade while it is not enabled.
class Button : public Container {
 public:
  static void Describe(Type<Button>& type);

  /// What every click plays; may be none.
  static const std::shared_ptr<AudioClip>& ClickSound();
  static void SetClickSound(std::shared_ptr<AudioClip> clip);

  Button() { opaque = true; }

  /// The text of its child "title"; empty, and not settable, without such a text field.
  std::string Title() const;
  void SetTitle(std::string title);

  void OnPressed(bool pressed) override { m_pressed = pressed; }
  void Click() override;

  /// Either way it keeps presses from what lies under it.
  bool enabled = true;

 protected:
  void Paint(const Brush& brush) const override;

 private:
  bool m_pressed = false;
};

}  // namespace Engine::Toolkit
