// Apart from the rest, as the only file whose compilation depends on where the checkout lies.
#include <string>

namespace Testing {

std::string SourceFolder() { return SOURCE_FOLDER; }
std::string BuildFolder() { return BUILD_FOLDER; }

}  // namespace Testing
