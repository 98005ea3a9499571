// A skill's area. On a quad from -1 to 1 it is a disc, or a sector about +y; with _FLAT it fills any mesh evenly.
@shader Sample/Indicator
@queue Transparent-50
@property color _FillColor 0 1 1 1
@property color _SecondaryColor 0 1 1 1
@property float _Sector_Expand 1
@property float _OffsetY 0
@keywords _FLAT
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@cull Off
@varying vec2 v_Place

@vertex
void main() {
  v_Place = a_Position.xy;
  gl_Position = ObjectToClip(a_Position);
}

@fragment
void main() {
  vec3 fill = clamp(_FillColor.rgb, 0.0, 1.0);
  vec3 rim = mix(clamp(_SecondaryColor.rgb, 0.0, 1.0), vec3(1.0), 0.35);
#ifdef _FLAT
  o_Color = vec4(rim, 0.8);
#else
  float radius = length(v_Place);
  float inside = step(abs(atan(v_Place.x, v_Place.y)), _Sector_Expand * 3.1416) * (1.0 - smoothstep(0.985, 1.0, radius));
  float edge = smoothstep(0.93, 0.95, radius);
  float ripple = pow(fract(radius * 2.0 - _OffsetY), 6.0);
  o_Color = vec4(mix(fill, rim, edge), inside * max(0.16 + 0.3 * radius * radius + 0.22 * ripple, edge * 0.9));
#endif
}
