@shader Sample/TroopSprite
@queue Transparent
@property texture _MainTex white
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@cull Off
@varying vec2 v_Uv
@varying vec4 v_Color

@vertex
// A figure leans back toward the ground, so whatever is drawn below its feet (a horse's forelegs, a shadow) would be
// buried. Pulling it along the line of sight lifts it out without moving it on the screen.
const float kLift = 0.8;

void main() {
  v_Uv = a_Uv;
  v_Color = a_Color;
  vec3 world = ObjectToWorld(a_Position);
  gl_Position = WorldToClip(world + normalize(_CameraPosition - world) * kLift);
}

@fragment
void main() { o_Color = texture(_MainTex, v_Uv) * v_Color; }
