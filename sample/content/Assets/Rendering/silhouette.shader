// For OC_Trans_RenderFeature: shows a figure through whatever stands in front of it.
@shader Sample/Silhouette
@queue Transparent
@property color _Color 0.35 0.8 1 0.6
@property float _Clearance 1  // What is nearer to the figure than this, such as its own arm, does not count.
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@ztest Greater

@vertex
void main() {
  vec3 world = ObjectToWorld(a_Position);
  gl_Position = WorldToClip(world + normalize(_CameraPosition - world) * _Clearance);
}

@fragment
void main() { o_Color = _Color; }
