// Named by its path: the name holds spaces, which the @shader line cannot.
// A shiny skin: diffuse "_Color" over its texture with the scene's ambient light, a specular highlight
// of "_SpecColor" sharpened by "_Gloss", and the scene's fog. With "_ALPHAANIM_ON" it turns see-through:
// "_Alpha" is its opacity, pulsing at "_AinmSpeed" cycles a second (the mirrored clone ball).
@queue 2000
@blend alpha
@property color _Color 1 1 1 1
@property color _SpecColor 1 1 1 1
@property float _Gloss 0.6
@property texture _MainTex white
@property float _Alpha 1
@property float _AinmSpeed 0
@vertex
out vec3 v_normal;
out vec3 v_world;
out vec2 v_uv;
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  v_world = world.xyz;
  v_normal = normalize(mat3(tr_Model) * tr_Normal);
  v_uv = tr_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec3 v_normal;
in vec3 v_world;
in vec2 v_uv;
out vec4 o_color;
const vec3 kLight = vec3(0.3, 0.8, -0.5);
void main() {
  vec3 n = normalize(v_normal);
  vec3 light = normalize(kLight);
  vec3 toEye = normalize(tr_CameraPosition - v_world);
  float diffuse = max(dot(n, light), 0.0);
  float spec = pow(max(dot(n, normalize(light + toEye)), 0.0), 8.0 + 120.0 * _Gloss);
  vec3 c = texture(_MainTex, v_uv).rgb * _Color.rgb * (tr_Ambient.rgb + 0.8 * diffuse) + _SpecColor.rgb * spec;
  float alpha = 1.0;
#ifdef _ALPHAANIM_ON
  alpha = _Alpha * (0.75 + 0.25 * sin(6.2831853 * _AinmSpeed * tr_Time.x));
#endif
  o_color = vec4(tr_ApplyFog(c, length(tr_CameraPosition - v_world)), alpha);
}
