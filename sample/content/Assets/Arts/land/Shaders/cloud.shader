// A drifting cloud: a sprite that nothing on the map hides.
@shader Sample/Cloud
@queue Transparent+200
@property texture _MainTex white
@global color _SpriteColor 1 1 1 1
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@ztest Always
@cull Off
@varying vec2 v_Uv
@varying vec4 v_Color

@vertex
void main() {
  v_Uv = a_Uv;
  v_Color = a_Color * vec4(_SpriteColor.rgb, 0.8);
  gl_Position = ObjectToClip(a_Position);
}

@fragment
void main() { o_Color = texture(_MainTex, v_Uv) * v_Color; }
