// The scenes that are built into the application, with all that they refer to.
#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class AssetBundle;

namespace BuiltinContent {

/// In the application's folder.
constexpr std::string_view kFileName = "builtin.bundle";
constexpr std::string_view kFirstScene = "Boot";

/// Opened on first use, for good. Null when the application has none.
std::shared_ptr<AssetBundle> Bundle();

/// Loads the first scene at once; false when the application has none.
bool LoadFirstScene();

/// Starts decoding the bundle's pictures on another thread, from a reading of the file of its own; the first scene
/// then finds them decoded.
void DecodePicturesAhead();

}  // namespace BuiltinContent
}  // namespace Engine
