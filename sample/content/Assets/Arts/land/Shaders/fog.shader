// The fog of war. _MaskTexAlpha is its density (0 open, 0.5 fogged, a little more while a group pulses) and _MaskTex
// counts the steps of an explore highlight. Billows push the lookup about, which hides the square fog tiles.
@shader Sample/Fog
@queue Transparent+100
@property texture _MaskTex clear
@property texture _MaskTexAlpha clear
@property texture _Patches grey
@global color _SpriteColor 1 1 1 1
@global float _FogShade 1
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@ztest Always
@varying vec2 v_Uv

@vertex
void main() {
  v_Uv = a_Uv;
  gl_Position = ObjectToClip(a_Position);
}

@fragment
void main() {
  // Larger billows from higher up, in steps, so that they keep still while the camera zooms.
  float repeats = _CameraPosition.y < 300.0 ? 30.0 : (_CameraPosition.y < 1700.0 ? 9.0 : 3.0);
  vec4 billow = texture(_Patches, v_Uv * repeats + _Time * vec2(0.004, 0.0015));
  vec2 at = v_Uv + (billow.ab - 0.5) * 0.22 / repeats;
  float density = texture(_MaskTexAlpha, at).a * 2.0;
  float explored = texture(_MaskTex, at).a * 12.0;
  vec3 color = mix(vec3(0.62, 0.69, 0.81), vec3(0.97, 0.98, 1.0), clamp(billow.a * 1.7 - 0.3, 0.0, 1.0)) * _FogShade;
  color = mix(color, vec3(1.0, 0.9, 0.55), clamp(density * 3.0 - 3.03, 0.0, 0.7));
  color = mix(color, vec3(0.74, 0.96, 1.0), min(explored, 1.0));
  o_Color = vec4(color * _SpriteColor.rgb, min(density, 1.0) * (0.84 + 0.2 * billow.a));
}
