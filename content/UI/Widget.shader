@shader UI/Widget
// Widgets: the image tinted by each vertex's colour; soft clipping fades what lies outside the panel's
// window over the softness (world units) inside its edges.
@queue 3000
@blend alpha
@zwrite off
@ztest off
@cull off
@tinted on
@property texture _MainTex white
@property vector _ClipRect -100000 -100000 100000 100000
@property vector _ClipSoftness 0 0 0 0
@vertex
out vec2 v_uv;
out vec4 v_color;
out vec2 v_world;
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  v_uv = tr_UV;
  v_color = tr_Color;
  v_world = world.xy;
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec2 v_uv;
in vec4 v_color;
in vec2 v_world;
out vec4 o_color;
void main() {
  vec2 inside = min(v_world - _ClipRect.xy, _ClipRect.zw - v_world);
  vec2 fade = clamp(inside / max(_ClipSoftness.xy, vec2(0.0001)), 0.0, 1.0);
  if (inside.x < 0.0 || inside.y < 0.0) discard;
  o_color = texture(_MainTex, v_uv) * v_color;
  o_color.a *= fade.x * fade.y;
}
