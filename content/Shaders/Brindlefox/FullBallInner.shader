@shader Brindlefox/FullBallInner
// The ball's glowing inside on the top tier: the energy colour "_Color" pulsing between the high "_ColorE"
// at the centre and the low "_ColorEAlt" at the edge.
@queue 3000
@blend additive
@zwrite off
@property color _Color 1 0.6 1 1
@property color _ColorE 1 1 1 1
@property color _ColorEAlt 0.33 0.2 0.78 1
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
  vec3 toEye = normalize(tr_CameraPosition - v_world);
  float centre = max(dot(normalize(v_normal), toEye), 0.0);
  float pulse = 0.5 + 0.5 * sin(tr_Time.w);
  vec3 edge = mix(_ColorEAlt.rgb, _Color.rgb, pulse);
  vec3 c = mix(edge, _ColorE.rgb, centre * centre) * texture(_MainTex, v_uv).rgb;
  o_color = vec4(c, 1.0);
}
