// The map's data files in their text form, whose fields are parted by the control characters 1 to 5.
#include "map_tables.h"
#include "support.h"

namespace Fuzz {

/// The specimens spell the control characters "|;/~\n".
std::string MapText(std::string text) {
  constexpr std::string_view kSpelling = "|;/~\n";
  for (char& c : text) {
    if (const size_t level = kSpelling.find(c); level != std::string_view::npos) c = static_cast<char>(level + 1);
  }
  return text;
}

const MapForm& Form() {
  static const MapForm form{false,
                            MapText("wood;90;1;0;1;300201/wood;0;0;1;0;1|2|3|4/bare;180;1;1;1;7/wood;270;1;0;0;300209"),
                            MapText("wood~a/b/c~Grove_oak;10|0|20|45|1|1|1;90|0|90|0|2|2|2/river;5|0|5|0|1|1|1|-1\n"
                                    "bare~a~old_tree_0;1|2|3|4|5|6|7")};
  return form;
}

std::vector<std::string> Seeds() { return MapSeeds(Form()); }
void Use(const std::string& bytes) { UseMap(Form(), bytes); }

}  // namespace Fuzz
