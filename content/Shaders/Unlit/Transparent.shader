@shader Unlit/Transparent
// A texture tinted by a colour and blended over what is behind it; "_Alpha" fades it as a whole.
@queue 3000
@blend alpha
@zwrite off
@property color _Color 1 1 1 1
@property float _Alpha 1
@property texture _MainTex white
@vertex
out vec2 v_uv;
out vec3 v_world;
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  v_uv = tr_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_world = world.xyz;
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec2 v_uv;
in vec3 v_world;
out vec4 o_color;
void main() {
  vec4 c = texture(_MainTex, v_uv) * _Color;
  o_color = vec4(tr_ApplyFog(c.rgb, length(v_world - tr_CameraPosition)), c.a * _Alpha);
}
