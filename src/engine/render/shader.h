#pragma once
// Shader programs. A shader is a text asset under "Shaders/" in the package, found by its name
// ("Brindlefox/ImageOverlay" is the file Shaders/Brindlefox/ImageOverlay.shader). The file starts with a
// small header of '@' lines, then the GLSL of its two stages:
//
//   @shader Unlit/Color                 the name (must match the path under Shaders/)
//   @queue 2000                         default render queue (Geometry 2000, AlphaTest 2450, Transparent 3000)
//   @blend off|alpha|additive           blending, off by default
//   @zwrite on|off  @ztest on|off  @cull back|front|off
//   @tinted on|off                      on: the fragment is texture(_MainTex, v_uv) times the vertex colour
//                                       v_color (v_uv = tr_UV), its alpha at most scaled further after;
//                                       the window backend may then draw a quad whose texels are all one
//                                       colour without sampling, and leave out a blended quad whose
//                                       vertices are all transparent (the same pixels either way). Off
//                                       by default
//   @property color _Color 1 1 1 1      a colour property and its default
//   @property vector _Dir 0 1 0 0       a vector property
//   @property float _Ammount 0          a float property
//   @property texture _MainTex white    a texture property and its default (white, black, grey, bump)
//   @vertex
//   ...GLSL of the vertex stage...
//   @fragment
//   ...GLSL of the fragment stage...
//
// The engine writes "#version 330 core", its own uniforms and one uniform per declared property (vec4
// for colours and vectors, float, sampler2D plus a vec4 NAME_ST of scale and offset for textures) before
// each stage, so the GLSL reads properties by their names. Engine uniforms and inputs:
//   vertex inputs   tr_Position (vec3), tr_Normal (vec3), tr_UV (vec2), tr_Color (vec4), tr_Model (mat4, per
//                   instance)
//   uniforms        tr_View, tr_Projection, tr_ViewProjection (mat4); tr_FogColor (vec4); tr_FogParams (vec4:
//                   on 0/1, start, end, unused); tr_Ambient (vec4) and tr_LightDirection (vec3, toward
//                   the light, unit length) of the pass (engine/render/render_device.h, CameraFrame);
//                   tr_Time (vec4: t, t/20, t*2, t*3)
//                   tr_CameraPosition (vec3); tr_ScreenSize (vec4: width, height, 1/width, 1/height)
//                   tr_CameraClip (vec4: near, far, 1/far, orthographic 0/1) of the camera drawing, also
//                   in its full-screen passes
//   depth           _CameraDepthTexture (sampler2D): the scene's depth (0 near .. 1 far, in .r, not
//                   linear) of the camera drawn last with its depth-texture switch on (Camera::
//                   depthTexture), for its own shaders after its opaque objects and for its image
//                   effects; it covers the camera's whole target, so a full-screen pass reads it at
//                   tr_UV. Without that switch it reads 1 (far) everywhere. Declared by the engine:
//                   shaders read it and do not declare it themselves.
//   helpers         vec3 tr_ApplyFog(vec3 color, float distance): linear fog by distance from the camera
//                   float tr_LinearEyeDepth(float d): a depth texture value as the distance in front of
//                   the camera (near..far); float tr_Linear01Depth(float d): that distance / far
// Keywords enabled on the material arrive as "#define NAME 1". Full-screen passes (Graphics::Blit) draw one
// quad whose tr_Position.xy is already in clip space (-1..1) with tr_UV 0..1, and the source image as
// "_MainTex"; their vertex stage writes gl_Position = vec4(tr_Position.xy, 0.0, 1.0).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Texture };

struct ShaderProperty {
  std::string name;
  ShaderPropertyType type = ShaderPropertyType::Float;
  Vector4 defaultValue{0, 0, 0, 0};  // colours and vectors; x for floats
  std::string defaultTexture;        // textures: "white", "black", "grey" or "bump"
};

enum class BlendMode { Off, Alpha, Additive };
enum class CullMode { Back, Front, Off };

namespace render_queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace render_queue

class Shader {
 public:
  // The shader of a name, read from the package and parsed once; null (logged) when there is none or its
  // header is bad.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Parses shader text; null with `error` set when the header is bad. `name` is used when the text has no
  // @shader line.
  static std::shared_ptr<Shader> Parse(std::string_view text, std::string_view name, std::string* error = nullptr);
  // Forgets the parsed shaders (tests that change the package).
  static void ClearCache();

  const std::string& Name() const { return m_name; }
  int RenderQueue() const { return m_queue; }
  BlendMode Blend() const { return m_blend; }
  bool ZWrite() const { return m_zwrite; }
  // @tinted (above): the fragment is its main texture times the vertex colour.
  bool Tinted() const { return m_tinted; }
  bool ZTest() const { return m_ztest; }
  CullMode Cull() const { return m_cull; }
  const std::vector<ShaderProperty>& Properties() const { return m_properties; }
  const ShaderProperty* FindProperty(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
  const std::string& VertexSource() const { return m_vertex; }
  const std::string& FragmentSource() const { return m_fragment; }

  // False once the window backend failed to compile it (and on nothing else); effects switch themselves
  // off on an unsupported shader.
  bool IsSupported() const { return m_supported; }
  void SetSupported(bool supported) { m_supported = supported; }

  // The backend's compiled programs, one per keyword set.
  struct GpuData {
    virtual ~GpuData() = default;
  };
  std::unique_ptr<GpuData>& Gpu() { return m_gpu; }
  uint64_t Id() const { return m_id; }

 private:
  std::string m_name;
  int m_queue = render_queue::kGeometry;
  BlendMode m_blend = BlendMode::Off;
  bool m_zwrite = true;
  bool m_tinted = false;
  bool m_ztest = true;
  CullMode m_cull = CullMode::Back;
  std::vector<ShaderProperty> m_properties;
  std::string m_vertex;
  std::string m_fragment;
  bool m_supported = true;
  std::unique_ptr<GpuData> m_gpu;
  uint64_t m_id = 0;
};

}  // namespace engine
