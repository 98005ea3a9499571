/*
 * Reads HTML colours, turns sRGB channels into linear ones and formats colours as text. Named
 * colours are kept as hex digits, so both notations end in FromHex.
 */
#include "engine/math/color.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00ffff"},      {"black", "000000"},   {"blue", "0000ff"},    {"brown", "a52a2a"},  {"cyan", "00ffff"},
    {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"gray", "808080"},    {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "ffa500"},  {"purple", "800080"},  {"red", "ff0000"},    {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "ffffff"},   {"yellow", "ffff00"}};

std::optional<Color> FromHex(std::string_view hex) {
  // Up to four digits means one per channel, more means two; other lengths than 3, 4, 6 and 8 fail
  // the next test. For "f80" the digits 15, 8 and 0 times 0x11 give 255, 136 and 0, and alpha
  // stays 255.
  const size_t digits = hex.size() <= 4 ? 1 : 2;
  if (hex.size() != 3 * digits && hex.size() != 4 * digits) return std::nullopt;
  std::array<uint8_t, 4> channels{0, 0, 0, 255};
  for (size_t i = 0; i * digits < hex.size(); ++i) {
    const char* first = hex.data() + i * digits;
    // Parsing stops at the first character that is no hex digit, so the end pointer shows whether
    // the whole channel was read.
    if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
    if (digits == 1) channels[i] *= 0x11;
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

float ToLinear(float channel) {
  // Negative channels take the straight part, which keeps a negative base out of pow.
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (text.starts_with('#')) return FromHex(text.substr(1));
  const std::string wanted = ToLowerAscii(text);
  for (const auto& [name, hex] : kNamedColors) {
    if (name == wanted) return FromHex(hex);
  }
  return std::nullopt;
}

Color Color::Linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }

std::string ToText(Color color) {
  return Format("RGBA({0:f3}, {1:f3}, {2:f3}, {3:f3})", {color.r, color.g, color.b, color.a});
}

}  // namespace Engine
