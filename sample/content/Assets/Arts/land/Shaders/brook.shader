// Running water with its banks. a_Uv is (across, downstream) in world units and a_Uv2.x the half width.
@shader Sample/Brook
@queue Geometry+30
@property texture _Turf grey
@property float _FlowDirection 1
@global color _SpriteColor 1 1 1 1
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@varying vec3 v_Stream

@vertex
void main() {
  v_Stream = vec3(a_Uv, a_Uv2.x);
  gl_Position = ObjectToClip(a_Position);
}

@fragment
void main() {
  float ripple = texture(_Turf, (v_Stream.xy - vec2(0.0, _Time * _FlowDirection)) / 16.0).a;
  float inside = v_Stream.z - abs(v_Stream.x);
  vec3 water = mix(vec3(0.5, 0.82, 0.85), vec3(0.24, 0.62, 0.82), smoothstep(1.2, 5.0, inside)) + ripple * 0.2;
  vec3 color = mix(vec3(0.84, 0.77, 0.55), water, smoothstep(1.0, 1.25, inside));
  o_Color = vec4(color * _SpriteColor.rgb, smoothstep(0.0, 0.7, inside));
}
