// One soft, round stamp of a stroke.
@shader Sample/Brush
@blend One One
@zwrite off
@ztest Disabled
@cull Off
@varying vec2 v_Uv

@vertex
void main() {
  v_Uv = a_Uv;
  gl_Position = ObjectToClip(a_Position);
}

@fragment
void main() { o_Color = vec4(0.35 * (1.0 - smoothstep(0.25, 0.5, distance(v_Uv, vec2(0.5))))); }
