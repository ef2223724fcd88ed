@shader Brindlefox/LitBall
// The shaded ball: diffuse "_ColorD" under the pass's light (the world's from above), a specular "_ColorS"
// highlight over a rim of "_ColorSa", and the far fog colour "_ColorF" creeping in at the silhouette;
// "_Ammount" whitens it (the flash of a revive).
@queue 2000
@property color _ColorD 0.9 0.4 0.1 1
@property color _ColorS 1 1 1 1
@property color _ColorSa 0.2 0.1 0.1 1
@property color _ColorF 0.1 0.2 0.3 1
@property float _Ammount 0
@property texture _MainTex white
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
void main() {
  vec3 n = normalize(v_normal);
  vec3 light = normalize(tr_LightDirection);
  vec3 toEye = normalize(tr_CameraPosition - v_world);
  float diffuse = max(dot(n, light), 0.0);
  float spec = pow(max(dot(n, normalize(light + toEye)), 0.0), 48.0);
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
  vec3 c = _ColorD.rgb * (0.35 + 0.75 * diffuse) + _ColorS.rgb * spec + _ColorSa.rgb * rim;
  c = mix(c, _ColorF.rgb, rim * 0.35);
  c = mix(c, vec3(1.0), clamp(_Ammount, 0.0, 1.0));
  o_color = vec4(c, 1.0);
}
