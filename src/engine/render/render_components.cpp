/*
 * Ties component types to template names and puts the per-frame drawing and sound work into the
 * frame loop. The component half runs by itself during static initialization, through the constant
 * at the end, while the frame systems wait for an explicit call.
 */
#include "engine/render/render_components.h"

#include "engine/app/frame_systems.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animation.h"
#include "engine/render/animation_curve.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_events.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture_loader.h"
#include "engine/render/trail_renderer.h"
#include "engine/templates/component_registry.h"

namespace engine {

// No guard here: an explicit call after the start-up one hands the registry the same names again.
// The first run comes before main, so nothing here may rely on state that main sets up.
void RegisterRenderComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<MeshRenderer>("MeshRenderer");
  r.Register<TrailRenderer>("TrailRenderer");
  r.Register<TextMesh>("TextMesh");
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<Camera>("Camera");
  r.Register<Animation>("Animation");
  r.Register<AnimationCurveComponent>("AnimationCurve");
  r.Register<CopyEffect>("CopyEffect");
  r.Register<BoxCollider>("BoxCollider");
  r.Register<AudioSource>("AudioSource");
}

void RegisterRenderFrameSystems() {
  // Headless runs draw nothing, yet render events, texture fills and the sound clock go on the same.
  static bool registered = false;
  // A later call leaves here, so neither system is registered twice.
  if (registered) return;
  registered = true;
  SetSoundClockSystem(FrameSystems::Register(FramePhase::EarlyUpdate, "sound clock", [] { TickAudio(); }));
  FrameSystems::Register(FramePhase::BeforeDrawing, "render events", [] {
    // RenderFrame makes these two calls again in the same order; its RunPending then finds only
    // events issued since this one, including those issued by callbacks run here.
    RenderEvents::RunPending();
    TextureLoader::Update();
  });
}

// Registered at start-up too, for programs that build templates before calling the function.
[[maybe_unused]] static const bool kRegistered = (RegisterRenderComponents(), true);

}  // namespace engine
