@shader Lit/Diffuse
// Diffuse "_ColorD" under the pass's light (the world's from above) and its ambient colour, with a specular "_ColorS"
// highlight sharpened by "_Gloss" and scaled by "_Specular"; "_AllPower" brightens everything.
@queue 2000
@property color _ColorD 0.8 0.8 0.8 1
@property color _ColorS 1 1 1 1
@property float _Specular 0.2
@property float _Gloss 0.5
@property float _AllPower 1
@property texture _MainTex white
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
void main() {
  vec3 n = normalize(v_normal);
  vec3 light = normalize(tr_LightDirection);
  vec3 toEye = normalize(tr_CameraPosition - v_world);
  float diffuse = max(dot(n, light), 0.0);
  float spec = pow(max(dot(n, normalize(light + toEye)), 0.0), mix(4.0, 128.0, clamp(_Gloss, 0.0, 1.0))) * _Specular;
  vec4 albedo = texture(_MainTex, v_uv) * _ColorD;
  vec3 c = (albedo.rgb * (tr_Ambient.rgb + diffuse) + _ColorS.rgb * spec) * _AllPower;
  o_color = vec4(tr_ApplyFog(c, length(v_world - tr_CameraPosition)), albedo.a);
}
