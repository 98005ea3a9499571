// Writes the world map's data files in their binary form, from what the client read of their text form.
#pragma once

#include <string>
#include <string_view>

namespace Pack {

/// The binary form of a brief or template file in the text form. A brief's records are laid out in rows of
/// `rowWidth` tiles, as `SetMapWidth(rowWidth)` lays out the text form. Throws an error that names the record and the
/// field of a fault, or of a name list that the binary form cannot hold (other than one name or four).
std::string MapToBinary(std::string_view text, int rowWidth);

}  // namespace Pack
