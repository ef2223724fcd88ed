@shader Brindlefox/ColorOffset
// The red and blue channels drawn apart by "_ColorDistance" along the offsets "_HoriOffset" and
// "_VertOffset", blended in by "_BlendEffect".
@zwrite off
@ztest off
@cull off
@property texture _MainTex white
@property float _VertOffset 0.05
@property float _HoriOffset 0.05
@property float _ColorDistance 0.01
@property float _BlendEffect 0.5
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
  vec2 shift = vec2(_HoriOffset, _VertOffset) * _ColorDistance * 20.0;
  vec4 c = texture(_MainTex, v_uv);
  float r = texture(_MainTex, v_uv + shift).r;
  float b = texture(_MainTex, v_uv - shift).b;
  o_color = vec4(mix(c.rgb, vec3(r, c.g, b), clamp(_BlendEffect, 0.0, 1.0)), 1.0);
}
