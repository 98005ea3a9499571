// Vertex-coloured models, lit at the vertices. With _ROOTED a colour's alpha blends in the ground that the model
// stands on; _SCATTERED drops most instances and turns, sizes and shifts the rest, by their position.
@shader Sample/Solid
@property texture _Kingdom white
@global color _SpriteColor 1 1 1 1
@keywords _ROOTED _SCATTERED
@varying vec3 v_Color

@vertex
const float kMapSide = 7200.0;

vec3 Daylight(vec3 normal) {
#if defined(_ROOTED) || defined(_SCATTERED)
  // A lower sun, which brings out the ridges.
  float sun = clamp(dot(normal, normalize(_LightDirection * vec3(1.0, 0.55, 0.5))) * 1.05 + 0.15, 0.0, 1.0);
#else
  float sun = clamp(dot(normal, _LightDirection) * 0.8 + 0.34, 0.0, 1.0);
#endif
  return mix(vec3(0.48, 0.56, 0.7), vec3(1.12, 1.09, 1.0), sun);
}

void main() {
  vec3 position = a_Position;
  vec3 normal = a_Normal;
#ifdef _SCATTERED
  vec3 luck = fract(sin(dot(_ObjectToWorld[3].xz, vec2(0.0129, 0.0782)) + vec3(0.0, 1.0, 2.0)) * 437.585);
  mat2 turn = mat2(cos(luck.x * 6.28), sin(luck.x * 6.28), -sin(luck.x * 6.28), cos(luck.x * 6.28));
  position *= step(0.9, luck.y) * (0.8 + 1.6 * luck.z);
  position.xz = turn * position.xz + (luck.xz - 0.5) * 170.0;
  normal.xz = turn * normal.xz;
#endif
  vec3 world = ObjectToWorld(position);
  vec3 light = Daylight(normalize(ObjectToWorldNormal(normal)));
  v_Color = a_Color.rgb * light;
#ifdef _ROOTED
  vec3 ground = textureLod(_Kingdom, world.xz / kMapSide, 1.0).rgb;
  v_Color = mix(v_Color, ground * light / Daylight(vec3(0.0, 1.0, 0.0)), a_Color.a);
#endif
  v_Color *= _SpriteColor.rgb;
  gl_Position = WorldToClip(world);
}

@fragment
void main() { o_Color = vec4(v_Color, 1.0); }
