// Settings assets: the JSON assets "Settings/<name>.json" that are built into the application.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset_store.h"

namespace Engine::Settings {

/// For `Application::Configure`; also applies the settings "Layers".
void Open(const std::string& app_folder);

/// The files of the application folder; the paths that settings refer to are relative to it.
AssetStore& Store();

/// Null when there is none of that name and type; the same asset every time. A damaged one throws.
std::shared_ptr<Asset> Load(std::string_view name, const TypeInfo& type);
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
  return std::static_pointer_cast<T>(Load(name, TypeOf<T>()));
}

}  // namespace Engine::Settings
