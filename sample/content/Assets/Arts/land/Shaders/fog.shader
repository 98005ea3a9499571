// The fog of war. _MaskTexAlpha is its density (0 open, 0.5 fogged, a little more while a group pulses) and _MaskTex
// counts the steps of an explore highlight. Each puff reads them at its middle, which hides the square fog tiles.
@shader Sample/Fog
@queue Transparent+100
@property texture _MaskTex clear
@property texture _MaskTexAlpha clear
@property texture _Puffs grey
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
const float kPuffReach = 0.085;

void main() {
  // Larger puffs from higher up, in steps, so that they keep still while the camera zooms.
  float repeats = _CameraPosition.y < 705.0 ? 26.0 : (_CameraPosition.y < 2600.0 ? 10.0 : 4.0);
  vec3 puff = texture(_Puffs, v_Uv * repeats).rgb;
  vec2 middle = v_Uv + (puff.rg - 0.5) * 1.6 * kPuffReach / repeats;
  float density = texture(_MaskTexAlpha, middle).a * 2.0;
  float explored = texture(_MaskTex, middle).a * 12.0;
  float light = puff.b + 0.05 * sin(_Time * 0.7 + dot(v_Uv, vec2(19.0, 11.0)) * repeats);
  vec3 color = mix(vec3(0.6, 0.68, 0.83), vec3(1.0), clamp(light * 1.3 - 0.2, 0.0, 1.0)) * _FogShade;
  color = mix(color, vec3(1.0, 0.9, 0.55), clamp(density * 3.0 - 3.03, 0.0, 0.7));
  color = mix(color, vec3(0.74, 0.96, 1.0), min(explored, 1.0));
  o_Color = vec4(color * _SpriteColor.rgb, min(density, 1.0) * 0.96);
}
