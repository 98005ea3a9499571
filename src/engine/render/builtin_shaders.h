// The shaders that exist with no content, and the GLSL that the engine puts before every shader's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::BuiltinShaders {

inline constexpr const char* kLit = "Engine/Lit";
inline constexpr const char* kUnlit = "Engine/Unlit";
inline constexpr const char* kTransparent = "Engine/Transparent";
inline constexpr const char* kAdditive = "Engine/Additive";
inline constexpr const char* kSprite = "Engine/Sprite";
inline constexpr const char* kInterface = "Engine/Interface";
inline constexpr const char* kPostProcess = "Engine/PostProcess";
inline constexpr const char* kSpriteMask = "Engine/SpriteMask";
inline constexpr const char* kError = "Engine/Error";

/// The text of each, as a shader file would hold it.
std::vector<std::string> Texts();

std::string VertexPrelude();
std::string FragmentPrelude();

}  // namespace Engine::BuiltinShaders
