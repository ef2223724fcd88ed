@shader Brindlefox/Unlit
// The lowest tier's look: the texture tinted by the base colour "_ColorD", flat, fogged by distance.
@queue 2000
@property color _ColorD 0.8 0.8 0.8 1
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
  vec4 c = texture(_MainTex, v_uv) * _ColorD;
  o_color = vec4(tr_ApplyFog(c.rgb, length(v_world - tr_CameraPosition)), c.a);
}
