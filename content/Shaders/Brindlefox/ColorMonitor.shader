@shader Brindlefox/ColorMonitor
// A monitor of one colour: the picture's brightness in "_MainColor" scaled by "_GreenIntensity", over the
// original kept by "_BackgroundIntensity", mixed in by "_EffectIntensity".
@zwrite off
@ztest off
@cull off
@property texture _MainTex white
@property color _MainColor 0 1 0 1
@property float _GreenIntensity 0.5
@property float _BackgroundIntensity 0.5
@property float _EffectIntensity 1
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
  float luma = dot(c.rgb, vec3(0.3, 0.59, 0.11));
  vec3 monitor = _MainColor.rgb * luma * (1.0 + _GreenIntensity) + c.rgb * _BackgroundIntensity * 0.5;
  o_color = vec4(mix(c.rgb, monitor, clamp(_EffectIntensity, 0.0, 1.0)), 1.0);
}
