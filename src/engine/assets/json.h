// Reads described values from JSON text.
//
// A record is an object of its fields, or an array of them in order; an enumeration is a name or a number; a colour
// may be "#RRGGBB". An asset is its path or an inline object; a plain `Shared` is an inline object, whose "type" may
// name a subclass. An unknown field is a mistake.
#pragma once

#include <memory>
#include <string>
#include <string_view>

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

}  // namespace Engine
