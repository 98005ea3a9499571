@shader Sample/CityFigure
@queue Transparent
@property texture _MainTex white
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@cull Off
@varying vec2 v_Uv
@varying vec4 v_Color

@vertex
// A sprite leans back to face the camera, which would put its head into the wall behind it and its shadow under the
// ground. Sliding each corner toward the camera stands it up without moving it on the screen.
void main() {
  float slide = abs(a_Position.y) * 1.6 + 0.01;
  v_Uv = a_Uv;
  v_Color = a_Color;
  gl_Position = WorldToClip(a_Position + normalize(_CameraPosition - a_Position) * slide);
}

@fragment
void main() { o_Color = texture(_MainTex, v_Uv) * v_Color; }
