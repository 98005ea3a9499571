// The map's data files in their binary form.
#include "map_tables.h"
#include "support.h"

namespace Fuzz {

const MapForm& Form() {
  static const MapForm form{true, SampleFile("Assets/Arts/land/MapData/brief.bytes"),
                            SampleFile("Assets/Arts/land/MapData/tiles.bytes")};
  return form;
}

std::vector<std::string> Seeds() { return MapSeeds(Form()); }
void Use(const std::string& bytes) { UseMap(Form(), bytes); }

}  // namespace Fuzz
