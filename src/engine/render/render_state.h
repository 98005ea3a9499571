// How a shader pass blends, tests depth and culls, and the queues that order materials.
#pragma once

namespace Engine {

/// The numbers are those of the material floats "_SrcBlend" and "_DstBlend".
enum class BlendMode {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};

/// The numbers are those of the material float "_ZTest".
enum class DepthTest { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

/// The numbers are those of the material float "_Cull".
enum class CullMode { Off, Front, Back };

/// Where a sprite shows, relative to the area that the scene's sprite masks cover.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct RenderState {
  BlendMode source = BlendMode::One;
  BlendMode destination = BlendMode::Zero;
  bool depthWrite = true;
  DepthTest depthTest = DepthTest::LessEqual;
  CullMode cull = CullMode::Back;
};

namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
inline constexpr int kLast = 5000;
}  // namespace RenderQueue

/// The tags of the shader passes that cameras draw. A pass that states no tag has `kUnlit`.
namespace PassTag {
inline constexpr const char* kForward = "UniversalForward";
inline constexpr const char* kUnlit = "SRPDefaultUnlit";
}  // namespace PassTag

}  // namespace Engine
