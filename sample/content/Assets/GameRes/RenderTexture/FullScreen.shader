// The background of a model view: its quad is the whole screen, and a second picture lies over the first.
@shader Sample/FullScreen
@queue Background
@property texture _MainTex white
@property texture _Tex2 clear
@zwrite off
@ztest Always
@cull Off
@varying vec2 v_Uv
@varying vec2 v_Uv2

@vertex
void main() {
  v_Uv = a_Uv;
  v_Uv2 = a_Uv2;
  gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}

@fragment
void main() {
  vec4 over = texture(_Tex2, v_Uv2);
  o_Color = vec4(mix(texture(_MainTex, v_Uv).rgb, over.rgb, over.a), 1.0);
}
