// Shows _MainTex where the player has rubbed _Cover away. _AlphaTex spans the screen.
@shader Sample/Scratch
@queue Overlay
@property texture _MainTex white
@property texture _Cover grey
@property texture _AlphaTex black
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
  float rubbed = smoothstep(0.2, 0.7, texture(_AlphaTex, gl_FragCoord.xy * _ScreenSize.zw).r);
  o_Color = mix(texture(_Cover, v_Uv), texture(_MainTex, v_Uv), rubbed);
}
