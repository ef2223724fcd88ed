#pragma once
// Particle emitters with a simple billboard look: each particle is a camera-facing quad drawn with the
// renderer's material (its "_MainTex" and "_Color" times the particle's colour).
//
// Playback. Play starts (or resumes) emission after `startDelay` seconds; Stop ends emission and lets the
// living particles finish; Clear removes the living particles. Play, Stop and Clear act on the child
// systems too unless asked not to. Playback time runs from 0 at Play; a looping system wraps it at
// `duration`, a one-shot one stops emitting there and stops playing when its last particle is gone.
// Bursts emit their count once per cycle when the playback time passes their time. Simulation runs in
// game time during Update, also headless, from a seeded generator, so runs repeat exactly.
// Template properties: "duration", "loop", "playOnAwake", "startDelay", "startLifetime", "startSpeed",
// "startSize", "startColor", "gravity", "rateOverTime", "maxParticles", "shapeRadius", "bursts" ([{"time":
// t, "count": n}, ...]), "simulationSpace" (0 local, 1 world), and the renderer's own.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
};

struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  Color color{1, 1, 1, 1};
  float size = 1.0f;
  float age = 0.0f;       // seconds
  float lifetime = 1.0f;  // seconds
};

class ParticleSystem : public Renderer {
 public:
  float duration = 5.0f;       // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;     // seconds between Play and the first emission
  float startLifetime = 1.0f;  // seconds
  float startSpeed = 5.0f;     // world units per second
  float startSize = 1.0f;      // world units
  Color startColor{1, 1, 1, 1};
  float gravity = 0.0f;        // world units per second squared, along -y
  float rateOverTime = 10.0f;  // particles per second
  int maxParticles = 1000;
  float shapeRadius = 0.0f;    // particles start within this radius; directions are random in a cone up +y
  bool worldSpace = false;     // simulated in world space (true) or in the object's space
  std::vector<ParticleBurst> bursts;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles now.
  void Emit(int count);
  // Playing: Play was called and the system has not stopped (a stopped system with living particles is
  // not playing but still alive).
  bool IsPlaying() const { return m_playing; }
  bool IsPaused() const { return m_paused; }
  bool IsEmitting() const { return m_playing && !m_paused && m_time >= 0.0f; }
  bool IsAlive() const { return m_playing || !m_particles.empty(); }
  // Seconds since Play less the delay (negative during the delay); setting it jumps without simulating.
  float Time() const { return m_time; }
  void SetTime(float seconds) { m_time = seconds; }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }
  const std::vector<Particle>& Particles() const { return m_particles; }
  // Advances the simulation by a time (Update does it with the frame's game time).
  void Simulate(float seconds);
  // Seeds the generator (each system starts from its own instance id).
  void SetSeed(uint32_t seed) { m_rng = seed ? seed : 1u; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void PrepareDraw() override;
  std::shared_ptr<Mesh> DrawMesh() const override;
  Matrix4 DrawMatrix() const override { return Matrix4(1.0f); }
  Bounds WorldBounds() const override;
  void Properties(PropertyIO& io);

 private:
  float Random01();
  void Spawn(int count);
  std::vector<ParticleSystem*> Family(bool withChildren);
  std::vector<Particle> m_particles;
  bool m_playing = false;
  bool m_paused = false;
  float m_time = 0.0f;
  float m_emitCarry = 0.0f;
  uint32_t m_rng = 1;
  std::shared_ptr<Mesh> m_mesh;
};

}  // namespace engine
