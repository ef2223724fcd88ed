@shader Lit/Diffuse
// Diffuse "_ColorD" under the pass's light (the world's from above) and its ambient colour, with a specular "_ColorS"
// highlight sharpened by "_Gloss" and scaled by "_Specular"; "_AllPower" brightens everything.
// A software renderer shades each pixel on the processor, so a pixel does only what changes across a face: what is
// the same for the whole draw (the light's direction, the highlight's sharpness, the colours times "_AllPower") is
// worked out at the vertices, and so are the half-way direction between the light and the eye and the fog's share,
// which change too little across a face to show the difference blended. A pixel takes the cosines of its normal
// with the light and with the half-way direction from one reciprocal square root each, without normalising them.
@queue 2000
@property color _ColorD 0.8 0.8 0.8 1
@property color _ColorS 1 1 1 1
@property float _Specular 0.2
@property float _Gloss 0.5
@property float _AllPower 1
@property texture _MainTex white
@vertex
out vec3 v_normal;
out vec3 v_half;             // half-way between the light and the eye
out float v_fog;             // the fog's share before it is clamped to 0..1 (below 0 without fog)
flat out vec3 v_light;       // the light's direction
flat out float v_gloss;      // the highlight's exponent
flat out vec4 v_albedo;      // _ColorD, its colour times _AllPower (which brightens the ambient and diffuse light)
flat out vec3 v_highlight;   // _ColorS times _Specular and _AllPower
out vec2 v_uv;
void main() {
  vec4 world = tr_Model * vec4(tr_Position, 1.0);
  v_normal = normalize(mat3(tr_Model) * tr_Normal);
  v_light = normalize(tr_LightDirection);
  v_gloss = mix(4.0, 128.0, clamp(_Gloss, 0.0, 1.0));
  v_albedo = vec4(_ColorD.rgb * _AllPower, _ColorD.a);
  v_highlight = _ColorS.rgb * (_Specular * _AllPower);
  vec3 toEye = tr_CameraPosition - world.xyz;
  float distance = length(toEye);
  v_half = normalize(v_light + toEye / distance);
  v_fog = tr_FogParams.x < 0.5 ? -1.0 : (distance - tr_FogParams.y) / max(tr_FogParams.z - tr_FogParams.y, 1e-5);
  v_uv = tr_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = tr_ViewProjection * world;
}
@fragment
in vec3 v_normal;
in vec3 v_half;
in float v_fog;
flat in vec3 v_light;
flat in float v_gloss;
flat in vec4 v_albedo;
flat in vec3 v_highlight;
in vec2 v_uv;
out vec4 o_color;
void main() {
  float toUnit = inversesqrt(dot(v_normal, v_normal));
  float diffuse = max(dot(v_normal, v_light) * toUnit, 0.0);
  float facing = max(dot(v_normal, v_half) * toUnit * inversesqrt(dot(v_half, v_half)), 0.0);
  vec4 albedo = texture(_MainTex, v_uv) * v_albedo;
  vec3 c = albedo.rgb * (tr_Ambient.rgb + diffuse) + v_highlight * pow(facing, v_gloss);
  o_color = vec4(mix(c, tr_FogColor.rgb, clamp(v_fog, 0.0, 1.0)), albedo.a);
}
