@shader Brindlefox/GreenMonitor
// An old green monitor: the picture's brightness in phosphor green, faint scan rows and a darker rim.
@zwrite off
@ztest off
@cull off
@property texture _MainTex white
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
  float rows = 0.85 + 0.15 * sin(v_uv.y * tr_ScreenSize.y * 1.5);
  vec2 d = v_uv - 0.5;
  float rim = 1.0 - dot(d, d) * 1.2;
  vec3 green = vec3(0.15, 1.0, 0.3) * luma * (1.0 + _GreenIntensity) * rows * rim + c.rgb * _BackgroundIntensity * 0.25;
  o_color = vec4(mix(c.rgb, green, clamp(_EffectIntensity, 0.0, 1.0)), 1.0);
}
