// The toolkit's text.
#pragma once

#include "engine/toolkit/widget.h"
#include "engine/ui/core/text_block.h"

namespace Engine::Toolkit {

/// Which of a text field's sides follow its text. Unless both do, the text wraps at its width.
enum class AutoSize { None, Both, Height };

class TextField : public Widget {
 public:
  static void Describe(Type<TextField>& type);

  const std::string& FontUrl() const { return m_fontUrl; }
  /// "ui://Package/font" is a bitmap font. An empty address, or with a warning an unknown one, is the system's font.
  void SetFontUrl(std::string_view url);

  Vector2 Size() const override;
  void Assemble(const Package& package, const std::string& path) override;

  std::string text;
  AutoSize autoSize = AutoSize::Both;
  TextAnchor align = TextAnchor::UpperLeft;
  Color color = Color::White();
  /// These are for the system's font only.
  float fontSize = 16;
  bool bold = false;
  float outline = 0;
  Color outlineColor = Color::Black();

 protected:
  void Paint(const Brush& brush) const override;

 private:
  TextStyle Style() const { return {m_font, fontSize, bold, color, outline, outlineColor, align}; }

  std::string m_fontUrl;
  std::shared_ptr<Font> m_font;
  mutable TextBlock m_block;
};

}  // namespace Engine::Toolkit
