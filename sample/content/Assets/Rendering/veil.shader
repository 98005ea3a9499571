// For UltimateAbilityRenderFeature: one colour over the whole picture.
@shader Sample/Veil
@queue Overlay
@property color _Color 0 0 0 0.5
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@ztest Disabled
@cull Off

@vertex
void main() { gl_Position = vec4(a_Position.xy, 0.0, 1.0); }

@fragment
void main() { o_Color = _Color; }
