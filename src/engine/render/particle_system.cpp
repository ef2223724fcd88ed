/*
 * Simulates particles on the CPU and turns them into one mesh of camera-facing quads. Update
 * drives Simulate, which ages, moves and removes the living particles before Spawn adds new ones,
 * so a new particle first moves in the next step. PrepareDraw then rebuilds the mesh that DrawMesh
 * and WorldBounds hand out, with vertices already in world space to suit the identity draw matrix.
 * An idle system skips its update hook, so whatever starts it or adds particles must resume that
 * hook.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;
// Half-angle of the emission cone around +y, radians.
constexpr float kConeHalfAngle = 0.44f;
}  // namespace

float ParticleSystem::Random01() {
  // xorshift32: small, fast and the same on every machine.
  m_rng ^= m_rng << 13;
  m_rng ^= m_rng >> 17;
  m_rng ^= m_rng << 5;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
  // below 1.
  return static_cast<float>(m_rng >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() { SetSeed(static_cast<uint32_t>(InstanceId() * 2654435761u)); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake && !m_playing) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    // A paused system still counts as playing, so this test comes first; resuming keeps the
    // playback time and the emission carry.
    if (ps->m_paused) {
      ps->m_paused = false;
      ps->ResumeFrameHook(kUpdateHook);
      continue;
    }
    if (ps->m_playing) continue;
    ps->m_playing = true;
    // Time starts below zero to count the delay down: a delay of 2 starts at -2, and emission
    // begins once it passes 0.
    ps->m_time = -ps->startDelay;
    ps->m_emitCarry = 0.0f;
    ps->ResumeFrameHook(kUpdateHook);
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    ps->m_playing = false;
    ps->m_paused = false;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    if (ps->m_playing) ps->m_paused = true;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->m_particles.clear();
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  // Emit may be called on a system whose update is skipped; without this its new particles would
  // never age or move.
  if (count > 0) ResumeFrameHook(kUpdateHook);
  const Vector3 origin = worldSpace ? GetTransform()->Position() : Vector3(0);
  const Quaternion turn = worldSpace ? GetTransform()->Rotation() : Quaternion(1, 0, 0, 0);
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
    Particle p;
    // The same angle sets both the start point and the direction, so particles lean outwards from
    // the axis. The order of the three random draws is part of what makes runs repeat.
    const float a = Random01() * kTwoPi;
    const float cone = Random01() * kConeHalfAngle;
    const Vector3 dir(std::sin(cone) * std::cos(a), std::cos(cone), std::sin(cone) * std::sin(a));
    // The square root spreads the starts evenly over the disc's area; a plain random radius would
    // crowd them at the centre.
    const float r = shapeRadius * std::sqrt(Random01());
    p.position = origin + turn * (Vector3(std::cos(a), 0, std::sin(a)) * r);
    p.velocity = turn * dir * startSpeed;
    p.color = startColor;
    p.size = startSize;
    // The lower limit also keeps the age by lifetime division in PrepareDraw away from zero.
    p.lifetime = std::max(0.01f, startLifetime);
    m_particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  // Age and move the living particles.
  for (Particle& p : m_particles) {
    p.age += seconds;
    p.velocity.y -= gravity * seconds;
    p.position += p.velocity * seconds;
  }
  m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                    m_particles.end());
  if (!m_playing || m_paused) return;
  const float before = m_time;
  m_time += seconds;
  if (m_time <= 0.0f) return;  // still in the start delay
  // A step that crosses the end of the delay emits only for the part after it: going from -0.1 to
  // 0.1 counts 0.1 seconds.
  const float from = std::max(before, 0.0f);
  // Emission by rate over the emitting part of this step.
  float until = m_time;
  if (!loop) until = std::min(until, duration);
  if (until > from) {
    // The fraction carries over so low rates survive short steps: at 10 per second and steps of
    // 0.016, each adds 0.16, and the seventh reaches 1.12, spawns one and keeps 0.12.
    m_emitCarry += (until - from) * rateOverTime;
    const int n = static_cast<int>(m_emitCarry);
    m_emitCarry -= static_cast<float>(n);
    Spawn(n);
  }
  // Bursts: each fires once per cycle, in the step whose half-open span [from, until) holds its time.
  const float cycleLength = std::max(duration, 1e-3f);
  if (until > from) {
    // A step can straddle a cycle's end, so each cycle it touches is checked. With a duration of
    // 5, a step from 4.9 to 5.1 covers cycles 0 and 1, and a burst at time 0 fires at 5.0.
    const int firstCycle = static_cast<int>(std::floor(from / cycleLength));
    const int lastCycle = static_cast<int>(std::floor(until / cycleLength));
    for (int k = firstCycle; k <= lastCycle; ++k) {
      for (const ParticleBurst& b : bursts) {
        const float at = k * cycleLength + b.time;
        if (at >= from && at < until) Spawn(b.count);
      }
    }
  }
  if (!loop && m_time >= duration) m_playing = false;
}

void ParticleSystem::Update() {
  Simulate(Time::DeltaTime());
  // A system with no particles that is not emitting has nothing to simulate until Play or Emit (which
  // bring its update back): the pools park thousands of such systems.
  if (m_particles.empty() && (!m_playing || m_paused)) SkipFrameHook(kUpdateHook);
}

void ParticleSystem::PrepareDraw() {
  if (!m_mesh) m_mesh = std::make_shared<Mesh>("Particles");
  Mesh& mesh = *m_mesh;
  mesh.ClearVertices();
  if (m_particles.empty()) {
    mesh.RecalculateBounds();
    return;
  }
  const Camera* camera = Camera::Main();
  Vector3 right(1, 0, 0), up(0, 1, 0);
  if (camera) {
    right = camera->GetTransform()->Right();
    up = camera->GetTransform()->Up();
  }
  // World-space particles are already placed; local ones follow the object here. Only the centre
  // is transformed, so the object's scale does not change the quad's size.
  const Matrix4 toWorld = worldSpace ? Matrix4(1.0f) : GetTransform()->LocalToWorldMatrix();
  for (const Particle& p : m_particles) {
    const Vector3 c = Vector3(toWorld * Vector4(p.position, 1.0f));
    const float h = p.size * 0.5f;
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    // Corners counter-clockwise as the camera sees them.
    mesh.positions.insert(mesh.positions.end(), {c - right * h - up * h, c + right * h - up * h, c + right * h + up * h,
                                                 c - right * h + up * h});
    const Vector3 n = -glm::cross(right, up);
    mesh.normals.insert(mesh.normals.end(), {n, n, n, n});
    mesh.uvs.insert(mesh.uvs.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)});
    Color col = p.color;
    // Fades alpha linearly to half over the lifetime: 0.75 of the start value at mid-life.
    col.a *= 1.0f - p.age / p.lifetime * 0.5f;
    mesh.colors.insert(mesh.colors.end(), {col, col, col, col});
    // This order makes each triangle's own normal agree with n.
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  // Besides the bounds, this marks the mesh changed, so the GPU copy is rebuilt.
  mesh.RecalculateBounds();
}

std::shared_ptr<Mesh> ParticleSystem::DrawMesh() const {
  return m_mesh && !m_mesh->indices.empty() ? m_mesh : nullptr;
}

Bounds ParticleSystem::WorldBounds() const {
  if (m_mesh && !m_mesh->positions.empty()) return m_mesh->LocalBounds();
  // With no quads built, the bounds shrink to a point at the object's position.
  return Bounds{GetTransform()->Position(), Vector3(0)};
}

void ParticleSystem::Properties(PropertyIO& io) {
  Renderer::Properties(io);
  io.Field("duration", duration);
  io.Field("loop", loop);
  io.Field("playOnAwake", playOnAwake);
  io.Field("startDelay", startDelay);
  io.Field("startLifetime", startLifetime);
  io.Field("startSpeed", startSpeed);
  io.Field("startSize", startSize);
  io.Field("startColor", startColor);
  io.Field("gravity", gravity);
  io.Field("rateOverTime", rateOverTime);
  io.Field("maxParticles", maxParticles);
  io.Field("shapeRadius", shapeRadius);
  int space = worldSpace ? 1 : 0;
  io.Field("simulationSpace", space);
  // Any number other than 1 reads as local space.
  worldSpace = space == 1;
  nlohmann::json list = nlohmann::json::array();
  if (!io.IsReading()) {
    for (const auto& b : bursts) list.push_back({{"time", b.time}, {"count", b.count}});
  }
  io.Field("bursts", list);
  if (io.IsReading() && list.is_array()) {
    std::vector<ParticleBurst> read;
    for (const auto& b : list) {
      if (!b.is_object()) continue;
      ParticleBurst burst;
      burst.time = b.value("time", 0.0f);
      burst.count = b.value("count", 10);
      read.push_back(burst);
    }
    // An empty list leaves the existing bursts in place; a non-empty one replaces them all.
    if (!list.empty() || bursts.empty()) bursts = std::move(read);
  }
}

}  // namespace engine
