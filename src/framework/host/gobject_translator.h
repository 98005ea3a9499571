// Two casts and a menu operation for the toolkit's widgets.
#pragma once

#include "engine/toolkit/popup_menu.h"

namespace Framework {

/// The binding refuses a value of another class, so the casts only hand their argument back.
struct GObjectTranslator {
  using WidgetPtr = std::shared_ptr<Engine::Toolkit::Widget>;
  using ButtonPtr = std::shared_ptr<Engine::Toolkit::Button>;

  static void Describe(Engine::Type<GObjectTranslator>& type);

  static WidgetPtr ToGObject(WidgetPtr obj) { return obj; }
  static ButtonPtr ToGButton(ButtonPtr obj) { return obj; }
  static ButtonPtr PopupMenuAddItem(Engine::Toolkit::PopupMenu& popupMenu, std::string caption,
                                    Engine::Callback<void()> callback) {
    return popupMenu.AddItem(std::move(caption), std::move(callback));
  }
};

}  // namespace Framework
