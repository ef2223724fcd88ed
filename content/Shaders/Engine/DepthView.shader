@shader Engine/DepthView
// A full-screen pass that shows the camera's depth texture as grey: black at the camera, white at the
// far clip plane and where nothing was drawn. "_Ammount" mixes it over the picture (1: depth only).
// The camera needs its depth-texture switch on; without it the whole picture reads far (white).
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
  float depth = tr_Linear01Depth(texture(_CameraDepthTexture, v_uv).r);
  vec3 picture = texture(_MainTex, v_uv).rgb;
  o_color = vec4(mix(picture, vec3(depth), _Ammount), 1.0);
}
