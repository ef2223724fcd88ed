@shader Quillmarch/Role/Other_Role
// A skin's body: diffuse "_Color" over its texture under one light with a soft rim. With "_ALPHAANIM_ON"
// the body turns see-through: "_Alpha" is its opacity, pulsing at "_AinmSpeed" cycles a second (the
// mirrored clone ball of the door worlds).
@queue 2000
@blend alpha
@property color _Color 1 1 1 1
@property texture _MainTex white
@property float _Alpha 1
@property float _AinmSpeed 0
@vertex
out vec3 v_normal;
out vec3 v_world;
out vec2 v_uv;
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  v_world = world.xyz;
  v_normal = normalize(mat3(tr_Model) * tr_Normal);
  v_uv = tr_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec3 v_normal;
in vec3 v_world;
in vec2 v_uv;
out vec4 o_color;
const vec3 kLight = vec3(0.3, 0.8, -0.5);
void main() {
  vec3 n = normalize(v_normal);
  vec3 toEye = normalize(tr_CameraPosition - v_world);
  float diffuse = max(dot(n, normalize(kLight)), 0.0);
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
  vec3 c = texture(_MainTex, v_uv).rgb * _Color.rgb * (0.4 + 0.7 * diffuse) + vec3(0.25) * rim;
  float alpha = 1.0;
#ifdef _ALPHAANIM_ON
  alpha = _Alpha * (0.75 + 0.25 * sin(6.2831853 * _AinmSpeed * tr_Time.x));
#endif
  o_color = vec4(tr_ApplyFog(c, length(tr_CameraPosition - v_world)), alpha);
}
