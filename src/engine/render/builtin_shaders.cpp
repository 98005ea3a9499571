/*
 * Assembles the text of the engine's own shaders and the GLSL preludes that their stages build on.
 * A text is a `@shader` line, optional state directives and a body, whose `@vertex` and
 * `@fragment` parts use names that the preludes declare, such as `ObjectToClip` and `o_Color`. The
 * preludes are handed out separately, so renaming something in one means changing the bodies too.
 */
#include "engine/render/builtin_shaders.h"

#include <fmt/format.h>

namespace Engine::BuiltinShaders {
namespace {

// Shared by both stages, which keeps the types and precision of their common uniforms equal, as
// linking requires. `_LightDirection` points towards the light, since a positive dot product is
// what lights a surface. `Ambient` blends by slope: a normal with y = -0.25 gets three quarters
// equator and one quarter ground.
constexpr std::string_view kCommonPrelude = R"glsl(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
uniform mat4 _View;
uniform mat4 _Projection;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _ScreenSize;
uniform float _Time;
uniform vec3 _LightDirection;
uniform vec3 _LightColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientEquator;
uniform vec3 _AmbientGround;

vec4 WorldToClip(vec3 position) { return _ViewProjection * vec4(position, 1.0); }
vec2 TileUv(vec2 uv, vec4 st) { return uv * st.xy + st.zw; }
vec3 Sunlight(vec3 normal) { return _LightColor * max(dot(normal, _LightDirection), 0.0); }
vec3 Ambient(vec3 normal) {
  return mix(_AmbientEquator, normal.y > 0.0 ? _AmbientSky : _AmbientGround, abs(normal.y));
}
)glsl";

// With ENGINE_INSTANCED the matrix comes as a vertex attribute and takes locations 5 to 8; without
// it, positions and normals count as already in world space. For a scale of (2, 1, 1) the
// cofactors are (1, 2, 2): normal (1, 1, 0) becomes (1, 2, 0), still at right angles to the
// stretched tangent (2, -1, 0). The dot product is the determinant, whose sign undoes the flip
// that mirroring causes, and the 1e-30 avoids dividing by zero.
constexpr std::string_view kVertexPrelude = R"glsl(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in vec2 a_Uv2;

#ifdef ENGINE_INSTANCED
layout(location = 5) in mat4 _ObjectToWorld;
vec3 ObjectToWorld(vec3 position) { return (_ObjectToWorld * vec4(position, 1.0)).xyz; }
// The cofactor matrix keeps a normal upright under uneven scale, with no inverse to compute.
vec3 ObjectToWorldNormal(vec3 normal) {
  mat3 m = mat3(_ObjectToWorld);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec3 turned = cofactors * normal * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
  return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}
#else
const mat4 _ObjectToWorld = mat4(1.0);
vec3 ObjectToWorld(vec3 position) { return position; }
vec3 ObjectToWorldNormal(vec3 normal) { return normal; }
#endif

vec4 ObjectToClip(vec3 position) { return WorldToClip(ObjectToWorld(position)); }
)glsl";

// The shadow fades out over the outer 0.04 of the map, so its border shows no hard edge: 0.48 from
// the centre gives (0.5 - 0.48) * 25, half strength, and beyond the border all is lit. Depth past
// the far end is compared as 1. `SceneWorldPosition` needs `_ScreenSize.zw` to be one over the
// size in pixels, and undoes the projection with the division by `w`.
constexpr std::string_view kFragmentPrelude = R"glsl(
out vec4 o_Color;

#ifdef ENGINE_SHADOWS
uniform sampler2DShadow _ShadowMap;
uniform mat4 _WorldToShadow;
uniform float _ShadowStrength;
float Shadow(vec3 worldPosition) {
  vec3 at = (_WorldToShadow * vec4(worldPosition, 1.0)).xyz;
  vec2 fromCentre = abs(at.xy - 0.5);
  float inside = clamp((0.5 - max(fromCentre.x, fromCentre.y)) * 25.0, 0.0, 1.0);
  return mix(1.0, texture(_ShadowMap, vec3(at.xy, min(at.z, 1.0))), _ShadowStrength * inside);
}
#else
float Shadow(vec3 worldPosition) { return 1.0; }
#endif

uniform sampler2D _CameraDepthTexture;
uniform mat4 _InverseViewProjection;
vec3 SceneWorldPosition() {
  float depth = texelFetch(_CameraDepthTexture, ivec2(gl_FragCoord.xy), 0).r;
  vec4 position = _InverseViewProjection * vec4(vec3(gl_FragCoord.xy * _ScreenSize.zw, depth) * 2.0 - 1.0, 1.0);
  return position.xyz / position.w;
}
)glsl";

// _MAINTEX_ON is the engine's own keyword: without a GPU, sampling a white texture is a cost worth avoiding.
constexpr std::string_view kUnlitBody = R"glsl(
@property texture _MainTex white
@property color _Color 1 1 1 1
@keywords _MAINTEX_ON
@varying vec2 v_Uv
@varying vec4 v_Color
@vertex
void main() {
  v_Uv = TileUv(a_Uv, _MainTex_ST);
  v_Color = a_Color * _Color;
  gl_Position = ObjectToClip(a_Position);
}
@fragment
void main() {
  o_Color = v_Color;
#ifdef _MAINTEX_ON
  o_Color *= texture(_MainTex, v_Uv);
#endif
}
)glsl";

// Light is worked out per vertex, with the sun kept apart from the ambient part because `Shadow`
// may dim the sun alone. The alpha test follows the texture, so it sees the final alpha. Emission
// is added last, untouched by texture, light or shadow.
constexpr std::string_view kLitBody = R"glsl(
@property texture _MainTex white
@property color _Color 1 1 1 1
@property color _EmissionColor 0 0 0 0
@property float _Cutoff 0.5
@keywords _MAINTEX_ON _ALPHATEST_ON
@pass UniversalForward
@varying vec2 v_Uv
@varying vec3 v_World
@varying vec4 v_Shade
@varying vec3 v_Sun
@vertex
void main() {
  vec3 normal = ObjectToWorldNormal(a_Normal);
  vec4 albedo = a_Color * _Color;
  v_Uv = TileUv(a_Uv, _MainTex_ST);
  v_World = ObjectToWorld(a_Position);
  v_Shade = vec4(albedo.rgb * Ambient(normal), albedo.a);
  v_Sun = albedo.rgb * Sunlight(normal);
  gl_Position = WorldToClip(v_World);
}
@fragment
void main() {
  o_Color = v_Shade + vec4(v_Sun * Shadow(v_World), 0.0);
#ifdef _MAINTEX_ON
  o_Color *= texture(_MainTex, v_Uv);
#endif
#ifdef _ALPHATEST_ON
  if (o_Color.a < _Cutoff) discard;
#endif
  o_Color.rgb += _EmissionColor.rgb;
}
)glsl";

// Positions are taken as clip coordinates, and `texelFetch` reads the texel at the fragment's own
// pixel, without scaling or filtering. The default properties leave the colour as it was. In a
// corner the squared distance from the centre is 0.5, so the vignette factor is 1 - `_Vignette`;
// in the middle of an edge it is 1 - `_Vignette` / 2.
constexpr std::string_view kPostProcessBody = R"glsl(
@property texture _MainTex black
@property color _Color 1 1 1 1
@property float _Saturation 1
@property float _Contrast 1
@property float _Vignette 0
@zwrite off
@ztest Disabled
@cull Off
@vertex
void main() { gl_Position = vec4(a_Position.xy, 0.0, 1.0); }
@fragment
void main() {
  vec4 scene = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
  vec3 color = scene.rgb * _Color.rgb;
  color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
  color = (color - 0.5) * _Contrast + 0.5;
  vec2 fromCentre = gl_FragCoord.xy * _ScreenSize.zw - 0.5;
  o_Color = vec4(color * (1.0 - 2.0 * _Vignette * dot(fromCentre, fromCentre)), scene.a);
}
)glsl";

constexpr std::string_view kSpriteMaskBody = R"glsl(
@property texture _MainTex white
@queue Geometry+501
@blend Zero One
@zwrite off
@ztest Disabled
@cull Off
@varying vec2 v_Uv
@varying float v_Cutoff
@vertex
void main() {
  v_Uv = a_Uv;
  v_Cutoff = a_Color.a;
  gl_Position = ObjectToClip(a_Position);
}
@fragment
void main() {
  if (texture(_MainTex, v_Uv).a < v_Cutoff) discard;
  o_Color = vec4(0.0);
}
)glsl";

// Plain magenta, with no property or texture that could itself be lacking; both faces are drawn.
constexpr std::string_view kErrorBody = R"glsl(
@cull Off
@vertex
void main() { gl_Position = ObjectToClip(a_Position); }
@fragment
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
)glsl";

std::string Text(std::string_view name, std::string_view body, std::string_view state = {}) {
  return fmt::format("@shader {}\n{}{}", name, state, body);
}

// The unlit body with blending state put before it. `destination` is the second blend factor:
// "OneMinusSrcAlpha" covers what lies behind, "One" adds to it. Depth is not written, so a
// see-through surface does not hide what is drawn after it.
std::string Blended(std::string_view name, std::string_view destination, std::string_view depthTest) {
  return Text(name, kUnlitBody,
              fmt::format("@queue Transparent\n@blend SrcAlpha {}\n@zwrite off\n@cull Off\n@ztest {}\n", destination,
                          depthTest));
}

}  // namespace

std::vector<std::string> Texts() {
  return {Text(kLit, kLitBody),
          Text(kUnlit, kUnlitBody),
          Blended(kTransparent, "OneMinusSrcAlpha", "LessEqual"),
          Blended(kAdditive, "One", "LessEqual"),
          Blended(kSprite, "OneMinusSrcAlpha", "LessEqual"),
          Blended(kInterface, "OneMinusSrcAlpha", "Disabled"),
          Text(kPostProcess, kPostProcessBody),
          Text(kSpriteMask, kSpriteMaskBody),
          Text(kError, kErrorBody)};
}

// The common part must come first: `ObjectToClip` calls `WorldToClip`, and GLSL wants a function
// declared before its use.
std::string VertexPrelude() { return std::string(kCommonPrelude).append(kVertexPrelude); }

std::string FragmentPrelude() { return std::string(kCommonPrelude).append(kFragmentPrelude); }

}  // namespace Engine::BuiltinShaders
