@shader Brindlefox/FlightOverlay
// The ball's flight: wind rushing past over the whole view, thick at the edges and clear in the middle where
// the ball flies, drawn over everything; "_AlPha" fades it in and out with the flight.
@queue 3900
@blend alpha
@zwrite off
@ztest off
@cull off
@property color _Color 0.86 0.95 1 0.8
@property float _AlPha 0
@vertex
out vec2 v_uv;
void main() {
  v_uv = tr_UV;
  gl_Position = tr_ViewProjection * (tr_Model * vec4(tr_Position, 1.0));
}
@fragment
in vec2 v_uv;
out vec4 o_color;
float windHash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }
void main() {
  vec2 p = v_uv * 2.0 - 1.0;
  float r = length(p);
  // A soft frame of haze around a clear middle.
  float edge = smoothstep(0.35, 1.25, r);
  // Thin streaks in some of 48 lanes around the centre, each running outward at its own speed.
  float around = (atan(p.y, p.x) + 3.14159265) / 6.2831853 * 48.0;
  float lane = floor(around);
  float lit = step(0.55, windHash(lane));
  float across = abs(fract(around) - 0.5) * 2.0;
  float thin = 1.0 - smoothstep(0.05, 0.45, across);
  float run = fract(r * 1.2 - tr_Time.x * (1.2 + 1.6 * windHash(lane + 17.0)) + windHash(lane + 3.0));
  float dash = smoothstep(0.0, 0.1, run) * (1.0 - smoothstep(0.3, 0.5, run));
  float streak = lit * thin * dash * smoothstep(0.3, 0.7, r);
  float alpha = clamp(edge * 0.5 + streak * 0.85, 0.0, 1.0) * _Color.a * clamp(_AlPha, 0.0, 1.0);
  o_color = vec4(_Color.rgb, alpha);
}
