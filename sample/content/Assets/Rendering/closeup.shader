// What close-up scenes and their characters are drawn with: lit, with a rim light, and graded and fogged as the scene's
// RPGMapSetting says. A character that a CharacterLight has taken gets that light and its shadow in place of the sun's.
@shader Sample/CloseUp
@property texture _MainTex white
@property color _Color 1 1 1 1
@property color _RimColor 1 1 1 1
@property float _Rim2Power 0    // The rim's strength.
@property float _RimWidth 0.5   // From 0, the very edge, to 1, the whole surface.
@global matrix _HsvMatrix
@global vector _FogHeightParam  // Height of the thickest fog, distance of none, height of none, distance of full fog.
@global color _FogNearColor     // Alpha is the fog's opacity.
@global color _FogFarColor
@keywords _MAINTEX_ON _HEIGHTFOG_ON _CHARACTER_LIGHT_ENABLE

uniform mat4 _ShadowViewProjection;
uniform sampler2D _CharacterShadow;
uniform vec4 _CharacterShadowMapSize;
uniform vec3 _CharacterLightDirection;
uniform vec3 _CharacterLightColor;
uniform vec2 _ImShadowBias;  // Along the normal, and toward the light.

@pass UniversalForward
@varying vec2 v_Uv
@varying vec3 v_World
@varying vec3 v_Shade
@varying vec3 v_Light
@varying vec3 v_Rim
@varying vec3 v_InShadowMap

@vertex
const float kPi = 3.14159265;

void main() {
  vec3 normal = ObjectToWorldNormal(a_Normal);
  vec3 albedo = a_Color.rgb * _Color.rgb;
  v_Uv = TileUv(a_Uv, _MainTex_ST);
  v_World = ObjectToWorld(a_Position);
  v_Shade = albedo * Ambient(normal);
#ifdef _CHARACTER_LIGHT_ENABLE
  v_Light = albedo * _CharacterLightColor / kPi * max(dot(normal, _CharacterLightDirection), 0.0);
  vec3 biased = v_World + normal * _ImShadowBias.x + _CharacterLightDirection * _ImShadowBias.y;
  vec4 projected = _ShadowViewProjection * vec4(biased, 1.0);
  v_InShadowMap = projected.xyz / projected.w * 0.5 + 0.5;
#else
  v_Light = albedo * Sunlight(normal);
#endif
  float facing = dot(normal, normalize(_CameraPosition - v_World));
  v_Rim = _RimColor.rgb * _RimColor.a * _Rim2Power * (1.0 - smoothstep(0.0, max(_RimWidth, 0.001), facing));
  gl_Position = WorldToClip(v_World);
}

@fragment
float LitAt(vec2 texel) {
  return step(v_InShadowMap.z, texture(_CharacterShadow, (texel + 0.5) * _CharacterShadowMapSize.zw).r);
}

float CharacterShadow() {
  if (any(greaterThan(abs(v_InShadowMap - 0.5), vec3(0.5)))) return 1.0;
  vec2 at = v_InShadowMap.xy * _CharacterShadowMapSize.xy - 0.5;
  vec2 texel = floor(at);
  vec2 blend = at - texel;
  return mix(mix(LitAt(texel), LitAt(texel + vec2(1.0, 0.0)), blend.x),
             mix(LitAt(texel + vec2(0.0, 1.0)), LitAt(texel + 1.0), blend.x), blend.y);
}

float Fraction(float value, float from, float to) { return clamp((value - from) / max(to - from, 0.001), 0.0, 1.0); }

vec3 Fogged(vec3 color) {
  float far = Fraction(distance(v_World, _CameraPosition), _FogHeightParam.y, _FogHeightParam.w);
  float low = 1.0 - Fraction(v_World.y, _FogHeightParam.x, _FogHeightParam.z);
  vec4 fog = mix(_FogNearColor, _FogFarColor, far);
  return mix(color, fog.rgb, fog.a * far * mix(far, 2.0 - far, low));
}

void main() {
#ifdef _CHARACTER_LIGHT_ENABLE
  vec3 color = v_Shade + v_Light * CharacterShadow();
#else
  vec3 color = v_Shade + v_Light * Shadow(v_World);
#endif
#ifdef _MAINTEX_ON
  color *= texture(_MainTex, v_Uv).rgb;
#endif
  color += v_Rim;
#ifdef _HEIGHTFOG_ON
  color = Fogged(color);
#endif
  o_Color = vec4(mat3(_HsvMatrix) * color, 1.0);
}
