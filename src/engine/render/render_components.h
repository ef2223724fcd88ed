#pragma once
// Registers the drawing, animation, physics and audio components with the template registry under their
// type names: "MeshRenderer", "TrailRenderer", "TextMesh", "ParticleSystem", "Camera", "Animation",
// "AnimationCurve", "CopyEffect", "BoxCollider", "AudioSource". Safe to call more than once; the program
// and the tests call it before building templates.

namespace engine {

void RegisterRenderComponents();
// Registers the per-frame work of drawing and sound that also runs headless (render events, texture
// fills, the sound clock) with the frame loop's systems. Once per process.
void RegisterRenderFrameSystems();

}  // namespace engine
