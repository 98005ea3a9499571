// For CustomProjector, on a cube: lays its texture from above on the opaque surfaces inside the cube.
@shader Sample/Projector
@queue Transparent-100
@property texture _MainTex white
@property color _Color 1 1 1 1
@property matrix _WorldToProjector
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@ztest Disabled
@cull Front  // The far sides, which are there even when the camera is inside.

@vertex
void main() { gl_Position = ObjectToClip(a_Position); }

@fragment
void main() {
  vec3 inside = (_WorldToProjector * vec4(SceneWorldPosition(), 1.0)).xyz;
  o_Color = textureLod(_MainTex, vec2(inside.x, -inside.z) * 0.5 + 0.5, 0.0) * _Color;
  if (any(greaterThan(abs(inside), vec3(1.0)))) discard;
}
