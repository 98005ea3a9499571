// Land and water, painted by world position so that no two tiles look alike. With _TURF it is the streamed ground
// near the camera; without, the backdrop that lies under everything to the horizon.
@shader Sample/Ground
@queue Geometry+10
@property texture _Kingdom white
@property texture _Patches grey
@property texture _Turf grey
@property float _Sink 0.02
@property float _DepthBias 0.00001
@global color _SpriteColor 1 1 1 1
@keywords _TURF _FLOWERS
@varying vec3 v_World

@vertex
void main() {
  v_World = ObjectToWorld(a_Position);
  // Lines and decals lie at the same height and must win the depth test: nearby by the sink, from afar by the bias.
  gl_Position = WorldToClip(v_World - vec3(0.0, _Sink, 0.0));
  gl_Position.z += _DepthBias * gl_Position.w;
}

@fragment
const float kMapSide = 7200.0;
const float kShoreRange = 32.0;

float Ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

void main() {
  vec4 kingdom = texture(_Kingdom, clamp(v_World.xz / kMapSide, 0.002, 0.998));
  vec4 patches = texture(_Patches, v_World.xz / 310.0);
  float shore = (kingdom.a - 0.5) * kShoreRange + (patches.r - 0.5) * 2.5;
  float pixel = (_CameraPosition.y - v_World.y) * _ScreenSize.w;  // about the width of one, in world units
  float wet = Ramp(0.5 * pixel, -0.5 * pixel, shore - 0.6 * pixel);

  vec3 mottle = kingdom.rgb * 0.28 * (patches.r - 0.5) + vec3(0.1, 0.03, -0.02) * (patches.b - 0.5);
  vec3 land = kingdom.rgb + mottle * (0.4 + 0.6 * Ramp(0.9, 0.15, pixel));
  float earth = patches.g;
  float sparkle = 0.0;
#ifdef _TURF
  vec4 turf = texture(_Turf, (v_World.xz + step(shore, 0.0) * vec2(0.55, -0.4) * _Time) / 23.0);
  float nearness = Ramp(0.19, 0.06, pixel);
  land *= 1.0 + (turf.r - 0.5) * 0.36 * nearness;
  earth += (turf.b - turf.r) * 0.1 * nearness;
  shore += (turf.b - 0.5) * 0.7 * nearness;
  sparkle = turf.a * 0.3 * nearness;
#ifdef _FLOWERS
  vec3 petal = patches.r > 0.5 ? vec3(1.0, 0.98, 0.92) : vec3(1.0, 0.86, 0.25);
  land = mix(land, petal, turf.g * Ramp(0.56, 0.66, patches.b) * Ramp(0.11, 0.07, pixel));
#endif
#endif
  land = mix(land, vec3(0.76, 0.69, 0.44), Ramp(0.71, 0.8, earth) * 0.62 * Ramp(1.2, 0.2, pixel));
  land = mix(land, vec3(0.88, 0.81, 0.58) * (0.84 + 0.16 * Ramp(0.0, 0.9, shore)), Ramp(2.6, 1.7, shore));

  vec3 water = mix(vec3(0.45, 0.8, 0.84), vec3(0.21, 0.59, 0.81), Ramp(0.0, -5.5, shore));
  water = mix(water, kingdom.rgb, Ramp(-11.0, -14.0, shore)) + (patches.a - 0.55) * 0.06;
  float foam = Ramp(-0.75, -0.25, shore + 0.2 * sin(_Time * 1.6 + patches.g * 40.0)) * Ramp(1.2, 0.1, pixel);
  water = mix(water, vec3(0.95, 1.0, 1.0), max(foam * 0.75, sparkle));

  o_Color = vec4(mix(land, water, wet) * _SpriteColor.rgb, 1.0);
}
