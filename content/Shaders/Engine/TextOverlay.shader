@shader Engine/TextOverlay
// Text meshes of the run's heads-up display: the rendered text's alpha in the text colour, drawn after the
// world and over it, so scenery passing between the camera and the display never hides the text.
@queue 3960
@blend alpha
@zwrite off
@ztest off
@cull off
@property color _Color 1 1 1 1
@property texture _MainTex white
@vertex
out vec2 v_uv;
void main() {
  v_uv = tr_UV;
  gl_Position = tr_ViewProjection * tr_Model * vec4(tr_Position, 1.0);
}
@fragment
in vec2 v_uv;
out vec4 o_color;
void main() {
  o_color = texture(_MainTex, v_uv) * _Color;
}
