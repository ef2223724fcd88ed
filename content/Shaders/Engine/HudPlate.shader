@shader Engine/HudPlate
// The dark plates under the heads-up display's texts: one colour with its alpha, drawn after the world and
// over it (just under the texts), unfogged, so a light text on it reads over any sky or track.
@queue 3950
@blend alpha
@zwrite off
@ztest off
@cull off
@property color _Color 0 0 0 1
@vertex
void main() {
  gl_Position = tr_ViewProjection * tr_Model * vec4(tr_Position, 1.0);
}
@fragment
out vec4 o_color;
void main() {
  o_color = _Color;
}
