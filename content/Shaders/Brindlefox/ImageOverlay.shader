@shader Brindlefox/ImageOverlay
// A texture "_MaskTex" laid over the picture, repeated "_MaskSize" times across the screen's width (once
// at 0), multiplied in by "_MaskBlend".
@zwrite off
@ztest off
@cull off
@property texture _MainTex white
@property texture _MaskTex white
@property float _MaskBlend 0
@property float _MaskSize 0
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
  float repeats = max(_MaskSize, 1.0);
  vec2 uv = v_uv * vec2(repeats, repeats * tr_ScreenSize.y * tr_ScreenSize.z);
  vec3 mask = texture(_MaskTex, uv + vec2(0.0, tr_Time.y * 7.0)).rgb;
  o_color = vec4(mix(c.rgb, c.rgb * mask * 1.6, clamp(_MaskBlend, 0.0, 1.0)), 1.0);
}
