// A sheet of drifting mist that thins out where rock comes through it.
@shader Sample/Mist
@queue Transparent-100
@property texture _MainTex grey
@property color _Color 0.86 0.76 0.9 1
@global matrix _HsvMatrix
@global vector _FogHeightParam
@global color _FogNearColor
@global color _FogFarColor
@blend SrcAlpha OneMinusSrcAlpha
@zwrite off
@varying vec3 v_World

@vertex
void main() {
  v_World = ObjectToWorld(a_Position);
  gl_Position = WorldToClip(v_World);
}

@fragment
void main() {
  float billow = texture(_MainTex, v_World.xz * 0.028 + vec2(0.012, 0.004) * _Time).r;
  float thickness = distance(SceneWorldPosition(), v_World);
  float far = smoothstep(_FogHeightParam.y, _FogHeightParam.w, distance(v_World, _CameraPosition));
  vec3 color = mix(mix(_FogNearColor.rgb, _Color.rgb, billow), _FogFarColor.rgb, far);
  o_Color = vec4(mat3(_HsvMatrix) * color, smoothstep(0.0, 7.0 - 5.0 * billow, thickness));
}
