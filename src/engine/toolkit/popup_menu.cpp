/*
 * Builds a menu from a pane with two children, a background and a container of item buttons, and
 * lets the stage show that pane as its popup. Added items make the pane grow, and both children
 * follow by `stretch`. Closing only takes the pane off its parent, so the items stay for the next
 * time.
 */
#include "engine/toolkit/popup_menu.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/toolkit/pictures.h"
#include "engine/toolkit/stage.h"
#include "engine/toolkit/text_field.h"

namespace Engine::Toolkit {
namespace {

constexpr float kItemHeight = 44;
constexpr float kPadding = 18;
constexpr float kFontSize = 20;
constexpr Color kBackground{0.12f, 0.12f, 0.16f, 0.95f};
constexpr Color kBorder{0.7f, 0.7f, 0.75f, 1};

}  // namespace

void PopupMenu::Describe(Type<PopupMenu>& type) {
  type.Property("itemCount", &PopupMenu::ItemCount)
      .Property("contentPane", &PopupMenu::ContentPane)
      .Method("AddItem", &PopupMenu::AddItem)
      .Method("ClearItems", &PopupMenu::ClearItems)
      .Method("Show", &PopupMenu::Show, {nullptr})
      .Method("Hide", &PopupMenu::Hide);
}

PopupMenu::PopupMenu() {
  const auto background = std::make_shared<Graph>();
  background->shape = Graph::Shape::Rect;
  background->fillColor = kBackground;
  background->lineSize = 1;
  background->lineColor = kBorder;
  background->stretch = m_items->stretch = Vector2::One();
  m_pane->AddChild(*background);
  m_pane->AddChild(*m_items);
}

std::shared_ptr<Button> PopupMenu::AddItem(std::string caption, Callback<void()> clicked) {
  const auto title = std::make_shared<TextField>();
  title->name = "title";
  title->text = std::move(caption);
  title->fontSize = kFontSize;
  title->position = {kPadding, (kItemHeight - title->Height()) / 2};

  // Items stack without gaps: the third finds two before it, so it starts at 88 and the pane
  // becomes 132 high.
  const float top = kItemHeight * static_cast<float>(ItemCount());
  // Widened before the button is made, so that the button gets the full width. A title 100 wide
  // needs 136.
  m_pane->SetSize({std::max(m_pane->Width(), title->Width() + 2 * kPadding), top + kItemHeight});

  auto item = std::make_shared<Button>();
  item->position.y = top;
  item->SetSize({m_pane->Width(), kItemHeight});
  item->stretch.x = 1;
  item->AddChild(*title);
  item->onClick.Add({m_pane.get(), &Container::RemoveFromParent});
  item->onClick.Add(std::move(clicked));
  m_items->AddChild(*item);
  return item;
}

void PopupMenu::ClearItems() {
  while (ItemCount() > 0) m_items->GetChildAt(0)->Dispose();
  // `AddItem` never narrows the pane, so without this a menu refilled with shorter captions would
  // keep its old width.
  m_pane->SetSize({});
}

void PopupMenu::Show(const Widget* target) {
  // The target's corner is already global, with y downward, while the pointer comes with y upward
  // and has to be converted.
  Stage::ShowPopup(*m_pane,
                   target ? target->LocalToGlobal({0, target->Height()}) : Stage::ToGlobal(Input::MousePosition()));
}

}  // namespace Engine::Toolkit
