/*
 * Measures, translates and paints a text. Its size is worked out from the current text and style
 * at each call, so the public members can be changed with nothing to refresh. The font is the
 * exception: it is looked up when its address is set, and then kept.
 */
#include "engine/toolkit/text_field.h"

#include "engine/reflect/type.h"
#include "engine/toolkit/package.h"
#include "engine/toolkit/translations.h"

namespace Engine::Toolkit {

void TextField::Describe(Type<TextField>& type) {
  type.Field("text", &TextField::text, kVisibleToLua)
      .Field("font", &TextField::m_fontUrl, &TextField::SetFontUrl)
      .Field("autoSize", &TextField::autoSize, kVisibleToLua)
      .Field("align", &TextField::align, kVisibleToLua)
      .Field("color", &TextField::color, kVisibleToLua)
      .Field("fontSize", &TextField::fontSize, kVisibleToLua)
      .Field("bold", &TextField::bold, kVisibleToLua)
      .Field("outline", &TextField::outline, kVisibleToLua)
      .Field("outlineColor", &TextField::outlineColor, kVisibleToLua);
}

void TextField::SetFontUrl(std::string_view url) {
  m_fontUrl = url;
  m_font = Package::FindFont(m_fontUrl);
}

Vector2 TextField::Size() const {
  const Vector2 given = Widget::Size();
  if (autoSize == AutoSize::Both) return m_block.Measure(text, Style(), Mathf::kInfinity);
  if (autoSize == AutoSize::Height) return {given.x, m_block.Measure(text, Style(), given.x).y};
  return given;
}

void TextField::Assemble(const Package& package, const std::string& path) {
  SetFontUrl(package.Address(m_fontUrl));
  // The child "title" of the component "Window" in the package "Shop" is looked up as
  // "Shop/Window/title". Without an entry the text stays as it was.
  if (const std::string* translated = Translations::Find(package.Name() + "/" + path)) text = *translated;
}

void TextField::Paint(const Brush& brush) const {
  // Wrapping is off for `Both` alone, in step with `Size`, which measures that mode at infinite
  // width.
  m_block.Draw(brush, text, Style(), Rect::FromMinMax({}, Size()), autoSize != AutoSize::Both);
}

}  // namespace Engine::Toolkit
