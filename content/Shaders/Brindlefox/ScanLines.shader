@shader Brindlefox/ScanLines
// Horizontal lines of "_LineColor" at "_LineVertFreq" lines over the screen's height, scrolled by
// "_VerticalOffset" and blended in by "_LineBlend".
@zwrite off
@ztest off
@cull off
@property texture _MainTex white
@property color _LineColor 1 1 1 1
@property float _LineBlend 0.2
@property float _LineVertFreq 1000
@property float _VerticalOffset 0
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
  float line = step(0.5, fract((v_uv.y + _VerticalOffset) * _LineVertFreq * 0.5));
  o_color = vec4(mix(c.rgb, _LineColor.rgb, line * clamp(_LineBlend, 0.0, 1.0)), 1.0);
}
