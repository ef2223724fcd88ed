@shader UI/WidgetPlain
// Widgets outside any clipped panel: the image tinted by each vertex's colour, nothing else. The same
// picture as UI/Widget with no clipping, without its per-pixel clipping work, so a software renderer can
// take its fast path for plain textured quads.
@queue 3000
@blend alpha
@zwrite off
@ztest off
@cull off
@tinted on
@property texture _MainTex white
@vertex
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = tr_UV;
  v_color = tr_Color;
  gl_Position = tr_ViewProjection * (tr_Model * vec4(tr_Position, 1.0));
}
@fragment
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = texture(_MainTex, v_uv) * v_color;
}
