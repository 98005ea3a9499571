/*
 * Holds the conversions that need no template: the range error for integers, byte arrays and the
 * check of list indices.
 */
#include "engine/reflect/convert.h"

namespace Engine {

void ThrowIntegerRange(int64_t value) { throw Error("the integer {} is out of range", value); }

std::vector<uint8_t> Convert<std::vector<uint8_t>>::Read(const Reader& reader) {
  // A table is read as a list of integers, each of which must fit 0 to 255; anything else is taken
  // as text, byte for byte.
  if (reader.Kind() == ValueKind::Table) return ConvertList<std::vector<uint8_t>>::Read(reader);
  const std::string_view bytes = reader.Text();
  return {bytes.begin(), bytes.end()};
}

void Convert<std::vector<uint8_t>>::Write(Writer& writer, const std::vector<uint8_t>& bytes) {
  writer.Text({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

size_t ReadIndex(const Reader& reader, size_t size) {
  const int64_t index = reader.Integer();
  // Negative values are sorted out before the cast, which would turn them into huge ones. With
  // size 0 no index passes.
  if (index < 0 || static_cast<uint64_t>(index) >= size) ThrowOutOfRange(index, size);
  return static_cast<size_t>(index);
}

}  // namespace Engine
