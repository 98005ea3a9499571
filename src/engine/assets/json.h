// Reads described values from JSON text.
//
// A record is an object of its fields, or an array of them in order; an enumeration is a name or a number; a colour
// may be "#RRGGBB". An asset is its path or an inline object; a plain `Shared` is an inline object, whose "type" may
// name a subclass. An unknown field is a mistake.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/reflect/value_io.h"

namespace Engine {

class Asset;
class AssetStore;

/// Hands `read` the document's top value, as in `ReadJson(text, &store, [&](auto& r) { x = ReadValue<X>(r); })`.
/// `store` resolves asset paths; without one they are mistakes. A mistake throws, naming its field.
void ReadJson(std::string_view text, AssetStore* store, FunctionRef<void(const Reader&)> read);

/// The template, scene or other asset that a JSON document states itself to be; null when it states no type.
std::shared_ptr<Asset> ImportJson(const std::string& path, std::string_view text, AssetStore& store);

/// The JSON library's message without the tag that it starts with ("[json.exception.parse_error.101] "), which tells
/// a game maker nothing.
std::string JsonMessage(const std::exception& failure);

/// A place in a document, as a mistake names it: keys joined by ".", and "[index]" for an element.
std::string FieldPath(const std::vector<std::string>& trail);

struct JsonMistake {
  std::string field;  // as `FieldPath` writes it; empty for the whole document
  std::string message;
};

/// Reads a document as `ImportJson` does, but a mistake in a field, a component or an object is listed and the reader
/// goes on with the next, so that one reading finds them all. What it read, which is incomplete after a mistake and
/// only for checking, goes to `asset` when that is given.
std::vector<JsonMistake> CheckJson(const std::string& path, std::string_view text, AssetStore& store,
                                   std::shared_ptr<Asset>* asset = nullptr);

}  // namespace Engine
