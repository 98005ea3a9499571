// For BufferRenderFeature: a pulsing golden glow over whatever is selected, strongest at its edges.
@shader Sample/Highlight
@queue Transparent
@property color _Color 1 0.75 0.2 1
@blend SrcAlpha One
@zwrite off
@varying float v_Glow

@vertex
void main() {
  vec3 world = ObjectToWorld(a_Position);
  float edge = 1.0 - abs(dot(ObjectToWorldNormal(a_Normal), normalize(_CameraPosition - world)));
  v_Glow = (0.3 + 0.7 * edge) * (0.8 + 0.2 * sin(_Time * 6.0));
  // A little toward the camera, so that rounding never hides it in the surface that it covers.
  gl_Position = WorldToClip(mix(world, _CameraPosition, 0.002));
}

@fragment
void main() { o_Color = vec4(_Color.rgb, _Color.a * v_Glow); }
