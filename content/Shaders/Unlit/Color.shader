@shader Unlit/Color
// One colour, fogged by distance from the camera.
@queue 2000
@property color _Color 1 1 1 1
@vertex
out vec3 v_world;
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  v_world = world.xyz;
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec3 v_world;
out vec4 o_color;
void main() {
  o_color = vec4(tr_ApplyFog(_Color.rgb, length(v_world - tr_CameraPosition)), _Color.a);
}
