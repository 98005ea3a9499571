// Cart tracks. The mesh is their centre line, widened along a_Uv2 so that a road never thins below two pixels.
@shader Sample/Road
@queue Geometry+30
@property texture _Turf grey
@global color _SpriteColor 1 1 1 1
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@varying vec3 v_Place

@vertex
void main() {
  float halfWidth = max(2.0, 1.3 * _CameraPosition.y * _ScreenSize.w);
  vec3 world = ObjectToWorld(a_Position) + vec3(a_Uv2.x, 0.0, a_Uv2.y) * halfWidth;
  v_Place = vec3(world.xz / 23.0, a_Uv.x);
  gl_Position = WorldToClip(world);
}

@fragment
void main() {
  vec4 turf = texture(_Turf, v_Place.xy);
  float aside = abs(v_Place.z);
  float rut = smoothstep(0.2, 0.0, abs(aside - 0.33));
  vec3 earth = vec3(0.84, 0.75, 0.53) * (0.94 + 0.12 * turf.b - 0.07 * rut);
  o_Color = vec4(earth * _SpriteColor.rgb, 0.92 * smoothstep(0.9, 0.62, aside + (turf.r - turf.b) * 0.5));
}
