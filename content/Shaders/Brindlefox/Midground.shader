@shader Brindlefox/Midground
// Scenery blocks beside the track: the texture on the base colour "_ColorD", lit, fading into the far
// fog colour "_ColorF" with distance.
// The blocks' faces are flat, so their light is worked out at the corners (the same on every pixel of a
// face), and the fog too (it changes too little across a block to show the difference); each pixel only
// reads its picture.
@queue 2000
@property color _ColorD 0.6 0.6 0.7 1
@property color _ColorF 0.1 0.2 0.3 1
@property texture _MainTex white
@vertex
out vec2 v_uv;
out float v_light;
out float v_fog;
const vec3 kLight = vec3(0.3, 0.8, -0.5);
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  vec3 n = normalize(mat3(tr_Model) * tr_Normal);
  v_light = 0.45 + 0.6 * max(dot(n, normalize(kLight)), 0.0);
  float far = clamp(length(world.xyz - tr_CameraPosition) / 60.0, 0.0, 1.0);
  v_fog = far * far;
  v_uv = tr_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec2 v_uv;
in float v_light;
in float v_fog;
out vec4 o_color;
void main() {
  vec3 c = (texture(_MainTex, v_uv) * _ColorD).rgb * v_light;
  o_color = vec4(mix(c, _ColorF.rgb, v_fog), 1.0);
}
