@shader Brindlefox/Transparent
// Fragile tiles and the finish: the texture on the base colour "_ColorD", lit, see-through by the
// texture's and colour's alpha and "_Alpha".
@queue 3000
@blend alpha
@zwrite off
@property color _ColorD 0.8 0.8 0.8 1
@property float _Alpha 1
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
const vec3 kLight = vec3(0.3, 0.8, -0.5);
void main() {
  vec3 n = normalize(v_normal);
  float diffuse = max(dot(n, normalize(kLight)), 0.0);
  vec4 albedo = texture(_MainTex, v_uv) * _ColorD;
  vec3 c = albedo.rgb * (tr_Ambient.rgb + diffuse);
  o_color = vec4(tr_ApplyFog(c, length(v_world - tr_CameraPosition)), albedo.a * _Alpha);
}
