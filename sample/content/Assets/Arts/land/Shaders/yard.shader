// A picture lying on the ground, under whatever stands there.
@shader Sample/Yard
@queue Geometry+40
@property texture _MainTex white
@global color _SpriteColor 1 1 1 1
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@varying vec2 v_Uv

@vertex
void main() {
  v_Uv = a_Uv;
  gl_Position = ObjectToClip(a_Position);
}

@fragment
void main() { o_Color = texture(_MainTex, v_Uv) * vec4(_SpriteColor.rgb, 1.0); }
