// A short list of choices that opens over everything else.
#pragma once

#include "engine/toolkit/button.h"

namespace Engine::Toolkit {

/// Closes when an item is clicked, or at a press anywhere else.
class PopupMenu : public Shared {
 public:
  static void Describe(Type<PopupMenu>& type);

  PopupMenu();

  /// The menu grows to fit the caption.
  std::shared_ptr<Button> AddItem(std::string caption, Callback<void()> clicked);
  void ClearItems();
  int ItemCount() const { return m_items->ChildCount(); }

  /// Under `target`, or with none at the pointer, and moved as far as it takes to be on the screen.
  void Show(const Widget* target = nullptr);
  void Hide() { m_pane->RemoveFromParent(); }
  const std::shared_ptr<Container>& ContentPane() const { return m_pane; }

 private:
  std::shared_ptr<Container> m_pane = std::make_shared<Container>();
  std::shared_ptr<Container> m_items = std::make_shared<Container>();
};

}  // namespace Engine::Toolkit
