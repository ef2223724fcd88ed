@shader Engine/Tint
// A full-screen pass: the picture multiplied by "_Color" and mixed back with "_Ammount" (0 leaves it).
@property color _Color 1 1 1 1
@property float _Ammount 1
@property texture _MainTex white
@vertex
out vec2 v_uv;
void main() {
  v_uv = tr_UV;
  gl_Position = vec4(tr_Position.xy, 0.0, 1.0);
}
@fragment
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec4 c = texture(_MainTex, v_uv);
  o_color = vec4(mix(c.rgb, c.rgb * _Color.rgb, _Ammount), 1.0);
}
