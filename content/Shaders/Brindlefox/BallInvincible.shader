@shader Brindlefox/BallInvincible
// The glow around a ball that cannot die for a moment after a revive: an additive halo of "_Color" whose
// strength "_AllPower" breathes with the revive cushion's curve.
@queue 3000
@blend additive
@zwrite off
@property color _Color 1 0.9 0.4 1
@property float _AllPower 1
@vertex
out vec3 v_normal;
out vec3 v_world;
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  v_world = world.xyz;
  v_normal = normalize(mat3(tr_Model) * tr_Normal);
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec3 v_normal;
in vec3 v_world;
out vec4 o_color;
void main() {
  float rim = 1.0 - max(dot(normalize(v_normal), normalize(tr_CameraPosition - v_world)), 0.0);
  o_color = vec4(_Color.rgb * rim * clamp(_AllPower, 0.0, 2.0), 1.0);
}
