@shader Brindlefox/BackgroundLerped
// The backdrop while the home screen moves between worlds: "_MainTex" at "_Ammount" 0, "_AltTex" at 1.
@queue 1000
@zwrite off
@cull off
@property color _Color 0.8 0.8 0.8 1
@property float _Ammount 0
@property texture _MainTex white
@property texture _AltTex white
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
  vec4 a = texture(_MainTex, v_uv);
  vec4 b = texture(_AltTex, v_uv * _AltTex_ST.xy + _AltTex_ST.zw);
  o_color = mix(a, b, clamp(_Ammount, 0.0, 1.0)) * _Color;
}
