// The inside of a dome: a dusk that glows low in the gorge's mouth, with streaks of cloud.
@shader Sample/DuskSky
@queue Geometry+20
@property texture _MainTex grey
@global matrix _HsvMatrix
@global color _FogFarColor
@cull Front
@zwrite off
@varying vec3 v_Ray

@vertex
void main() {
  v_Ray = ObjectToWorld(a_Position) - _CameraPosition;
  gl_Position = ObjectToClip(a_Position);
}

@fragment
const vec3 kRose = vec3(0.80, 0.52, 0.68);
const vec3 kZenith = vec3(0.27, 0.28, 0.58);
const vec3 kGlow = vec3(1.0, 0.78, 0.42);
const vec3 kTowardGlow = vec3(-0.2, 0.08, 0.9765);

void main() {
  vec3 ray = normalize(v_Ray);
  vec3 color = mix(mix(_FogFarColor.rgb, kRose, smoothstep(0.03, 0.2, ray.y)), kZenith, smoothstep(0.12, 0.5, ray.y));
  float aloft = smoothstep(0.0, 0.1, ray.y);
  float glow = smoothstep(0.9, 1.0, dot(ray, kTowardGlow));
  float cloud = texture(_MainTex, ray.xz / (abs(ray.y) + 0.15) * vec2(0.1, 0.22)).r;
  color = mix(color, kGlow, aloft * (0.7 * glow * glow + 0.3 * smoothstep(0.55, 0.85, cloud)));
  o_Color = vec4(mat3(_HsvMatrix) * color, 1.0);
}
