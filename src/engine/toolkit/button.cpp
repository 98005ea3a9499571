/*
 * Draws a container smaller while it is held down and paler while it is disabled, and plays one
 * shared sound on a click. `OnPressed` only stores a flag, which `Paint` reads. The title is not
 * kept here: it is read from and written to a child text field on demand.
 */
#include "engine/toolkit/button.h"

#include "engine/audio/audio.h"
#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/toolkit/text_field.h"
#include "engine/ui/core/brush.h"

namespace Engine::Toolkit {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr float kDisabledAlpha = 0.55f;

struct Sounds {
  std::shared_ptr<AudioClip> click;
};

std::shared_ptr<TextField> TitleOf(const Button& button) {
  return std::dynamic_pointer_cast<TextField>(button.GetChild("title"));
}

}  // namespace

void Button::Describe(Type<Button>& type) {
  type.Field("enabled", &Button::enabled, kVisibleToLua)
      .Property("title", &Button::Title, &Button::SetTitle)
      .StaticProperty("clickSound", &ClickSound, &SetClickSound)
      .Method("Click", &Button::Click);
}

const std::shared_ptr<AudioClip>& Button::ClickSound() { return Lasting<Sounds>().click; }

void Button::SetClickSound(std::shared_ptr<AudioClip> clip) { Lasting<Sounds>().click = std::move(clip); }

std::string Button::Title() const {
  const auto field = TitleOf(*this);
  return field ? field->text : std::string();
}

void Button::SetTitle(std::string title) {
  if (const auto field = TitleOf(*this)) field->text = std::move(title);
}

void Button::Click() {
  if (!enabled) return;
  if (ClickSound()) Audio::Play(ClickSound());
  Container::Click();
}

void Button::Paint(const Brush& brush) const {
  // A press on a disabled button does not shrink it. Half of the lost size goes to either side, so
  // the shrinking is about the centre: a width of 100 draws as 94 with a margin of 3.
  const float shrink = m_pressed && enabled ? kPressedScale : 1;
  const Vector2 margin = Size() * ((1 - shrink) / 2);
  Container::Paint(
      brush.Within(Matrix4::TRS({margin.x, margin.y, 0}, {}, {shrink, shrink, 1}), enabled ? 1 : kDisabledAlpha));
}

}  // namespace Engine::Toolkit
