// Trees as cards. All four vertices of a card lie at its foot and a_Uv2 unfolds them: toward the camera, or with
// _SHADOW along the ground. A card whose foot is in water, on a road or in a city stays folded.
@shader Sample/Foliage
@queue AlphaTest
@property texture _MainTex white
@property texture _Growth white
@global color _SpriteColor 1 1 1 1
@global float _TreeScale 1
@keywords _SHADOW
@blend SrcAlpha OneMinusSrcAlpha
@cull Off
@varying vec2 v_Uv
@varying vec3 v_Tint

@vertex
const float kMapSide = 7200.0;

void main() {
  vec3 foot = ObjectToWorld(a_Position);
  float grows = step(0.5, textureLod(_Growth, foot.xz / kMapSide, 0.0).r);
  vec2 luck = fract(vec2(dot(foot.xz, vec2(0.731, 0.379)), dot(foot.xz, vec2(0.293, 0.917))));
  vec2 corner = a_Uv2 * _TreeScale * grows * (0.9 + 0.2 * luck.y);
#ifdef _SHADOW
  vec3 offset = vec3(0.8, 0.0, -0.5) * corner.x + vec3(0.55, 0.0, 0.4) * corner.y;
#else
  vec3 offset = vec3(corner.x, 0.0, 0.0) + vec3(0.0, 0.85, 0.57) * corner.y + vec3(0.0, 0.3, -0.3) * grows;
#endif
  v_Uv = a_Uv;
  v_Tint = mix(vec3(0.9, 0.95, 0.98), vec3(1.1, 1.06, 0.94), luck.x) * _SpriteColor.rgb;
  gl_Position = WorldToClip(foot + offset);
}

@fragment
void main() {
#ifdef _SHADOW
  o_Color = vec4(vec3(0.05, 0.16, 0.18) * v_Tint, texture(_MainTex, v_Uv, 1.5).a * 0.32);
#else
  vec4 leaf = texture(_MainTex, v_Uv);
  if (leaf.a < 0.3) discard;
  o_Color = vec4(leaf.rgb * v_Tint, min(leaf.a * 1.3, 1.0));
#endif
}
