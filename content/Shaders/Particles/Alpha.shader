@shader Particles/Alpha
// Billboard particles: the texture times the particle's colour times "_Color", blended.
@queue 3000
@blend alpha
@zwrite off
@cull off
@property color _Color 1 1 1 1
@property texture _MainTex white
@vertex
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = tr_UV;
  v_color = tr_Color * _Color;
  gl_Position = tr_ViewProjection * tr_Model * vec4(tr_Position, 1.0);
}
@fragment
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec2 d = v_uv * 2.0 - 1.0;
  float round = clamp(1.0 - dot(d, d), 0.0, 1.0);
  o_color = texture(_MainTex, v_uv) * v_color * vec4(1.0, 1.0, 1.0, round);
}
