@shader Brindlefox/Background
// The world's backdrop: its picture tinted by "_Color", drawn behind everything, never fogged.
@queue 1000
@zwrite off
@cull off
@property color _Color 0.8 0.8 0.8 1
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
  o_color = texture(_MainTex, v_uv) * _Color;
}
