/*
 * Simulates particles on the CPU and turns them into one quad mesh per system. Enabled systems sit
 * in a shared list that StepAll walks; each Simulate ages and moves the living, removes the dead
 * and lets them burst into other systems, emits new ones, applies the over-life settings and
 * rebuilds the mesh. CollectDraws then submits that mesh, so what is drawn is the state of the
 * last Simulate or Clear. Positions and velocities are stored in the system's simulation space,
 * and conversions happen on emission, on death bursts and on drawing.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Transform.h"

namespace tb {

namespace {
// Raw pointers without ownership: OnEnable adds a system and OnDisable must take it out before it
// goes away.
std::vector<ParticleSystem*>& Stepped() {
    static std::vector<ParticleSystem*> list;
    return list;
}
// One material serves every system that has not been given another, so changing it in place would
// change them all.
const std::shared_ptr<Material>& DefaultParticleMaterial() {
    static const std::shared_ptr<Material> m = Material::Create("Particles");
    return m;
}
}  // namespace

ParticleSystem::ParticleSystem() {
    SetSharedMaterial(DefaultParticleMaterial());
    mesh_ = Mesh::Create("Particles");
    // The mesh is refilled on each step.
    mesh_->MarkDynamic();
}

void ParticleSystem::StepAll(float dt, float) {
    // Steps run no game code, so the list cannot change underneath; the copy is cheap insurance.
    const std::vector<ParticleSystem*> list = Stepped();
    // Order matters for death bursts: a target later in the list ages its new particles by dt in
    // this same pass, while one already stepped first moves and shows them on its next step.
    for (ParticleSystem* p : list) p->Simulate(dt);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The flag prevents a double entry, which would step the system twice a frame. Neither hook
    // touches playing_, so a system enabled again carries on where it was.
    if (!listedForStep_) {
        Stepped().push_back(this);
        listedForStep_ = true;
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (listedForStep_) {
        std::erase(Stepped(), this);
        listedForStep_ = false;
    }
}

// Starts over only from a stopped state; on a playing system it changes nothing. Particles still
// alive from an earlier run are kept.
void ParticleSystem::Play() {
    if (!playing_) {
        // The range starts at 1 because a randomSeed of 0 means "pick one".
        rng_.InitState(randomSeed != 0 ? randomSeed : static_cast<uint32_t>(Random::Range(1, 1 << 30)));
        time_ = 0;
        emitAccumulator_ = 0;
        burstFired_.assign(bursts.size(), 0);
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
    // Rebuilt at once so that the mesh and its bounds are empty without waiting for a step.
    RebuildMesh();
}

// Works whether or not the system is playing. The new particles reach the mesh at the next
// Simulate, and those beyond maxParticles are dropped silently.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) EmitOne(&params);
}

void ParticleSystem::SetTexture(std::shared_ptr<Texture> texture) {
    // Asks for the system's own material, not the shared one, so other systems keep their look.
    const std::shared_ptr<Material>& m = GetMaterial();
    if (!m) return;
    m->SetMainTexture(std::move(texture));
    m->SetFloat("_Round", 0.0f);
}

// Builds the particle in the object's local frame, converts it to the simulation space, then lays
// the caller's overrides on top. The random draws do not depend on `params`, so overriding a value
// does not shift the sequence for later particles.
void ParticleSystem::EmitOne(const EmitParams* params) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vector3 pos, dir;
    switch (shape) {
        case Shape::Sphere: {
            dir = rng_.OnUnitSphere();
            // The cube root spreads points evenly through the volume; a plain random radius would
            // crowd the centre. A draw of 0.125 lands at half the radius.
            pos = dir * (shapeRadius * std::cbrt(rng_.Value()));
            break;
        }
        case Shape::Cone: {
            const Vector2 disc = rng_.InsideUnitCircle();
            pos = Vector3(disc.x * shapeRadius, disc.y * shapeRadius, 0);
            // Particles leave at an angle that grows with their distance from the axis.
            const float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            // At the disc's rim with a 25 degree angle the sideways part is 0.466 and the particle
            // leaves at 25 degrees; halfway out it is 0.233, about 13 degrees. The clamp to 89
            // keeps the tangent finite.
            dir = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
            break;
        }
        case Shape::Box: {
            pos = Vector3((rng_.Value() - 0.5f) * shapeBoxSize.x, (rng_.Value() - 0.5f) * shapeBoxSize.y,
                          (rng_.Value() - 0.5f) * shapeBoxSize.z);
            dir = Vector3::forward();
            break;
        }
    }
    p.velocity = dir * startSpeed.Draw(rng_);
    p.position = pos;
    const Transform& t = GetTransform();
    if (params && params->position) {
        // Around the given point, with the shape's offsets and directions turned as the object is.
        const Vector3 offset = params->applyShapeToPosition ? t.TransformDirection(pos) : Vector3::zero();
        const Vector3 world = *params->position + offset;
        // The sum is a world point, so only a local system has to convert it back; its velocity is
        // already local.
        p.position = simulationSpace == Space::World ? world : t.InverseTransformPoint(world);
        if (simulationSpace == Space::World) p.velocity = t.TransformDirection(p.velocity);
    } else if (simulationSpace == Space::World) {
        p.position = t.TransformPoint(pos);
        p.velocity = t.TransformDirection(p.velocity);
    }
    if (params && params->velocity) {
        p.velocity = simulationSpace == Space::World ? *params->velocity
                                                     : t.InverseTransformDirection(*params->velocity);
    }
    // The floor keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(0.001f, startLifetime.Draw(rng_));
    p.startSize = p.size = startSize.Draw(rng_) * startSizeMultiplier;
    p.rotation = startRotation.Draw(rng_) * Mathf::Deg2Rad;
    p.startColor = p.color = startColor.Draw(rng_);
    // Drawn only when asked for, so systems that use neither keep their old sequences.
    p.angularVelocity = rotationOverLifetime.Draw(rng_) * Mathf::Deg2Rad;
    if (textureSheet && textureSheet->randomFrame) {
        p.frame = rng_.Range(0, std::max(1, textureSheet->tilesX) * std::max(1, textureSheet->tilesY));
    }
    if (params) {
        if (params->lifetime) p.lifetime = std::max(0.001f, *params->lifetime);
        if (params->size) p.startSize = p.size = *params->size;
        if (params->color) p.startColor = p.color = *params->color;
    }
    particles_.push_back(p);
}

void ParticleSystem::BurstOnDeath(const Particle& p) {
    const Transform& t = GetTransform();
    // World space is the common ground here, since the target may simulate in a different space
    // than this system.
    const Vector3 where = simulationSpace == Space::World ? p.position : t.TransformPoint(p.position);
    const Vector3 moving = simulationSpace == Space::World ? p.velocity : t.TransformDirection(p.velocity);
    for (const SubEmitter& sub : deathEmitters) {
        ParticleSystem* target = sub.system.Get();
        if (!target || target->IsDestroyPending() || sub.count <= 0) continue;
        if (target == this) {
            // Every death would feed the next until the system filled up for good.
            LogOnce(Str("ParticleSystem.selfBurst:", Owner().Name()), LogLevel::Warning,
                    Str("ParticleSystem '", Owner().Name(), "' cannot burst into itself; skipped"));
            continue;
        }
        EmitParams params;
        params.position = where;
        if (sub.inheritColor) params.color = p.color;
        // Remembers where the new particles begin. The target may be full and add fewer than
        // asked, so the velocity loop runs to its real size, not to before + count.
        const size_t before = target->particles_.size();
        // Emit only appends, so two systems that burst into each other cannot recurse within one
        // step.
        target->Emit(params, sub.count);
        const float share = Mathf::Clamp01(sub.inheritVelocity);
        if (share > 0) {
            const Vector3 add = target->simulationSpace == Space::World
                                    ? moving * share
                                    : target->GetTransform().InverseTransformDirection(moving * share);
            for (size_t i = before; i < target->particles_.size(); ++i) target->particles_[i].velocity += add;
        }
    }
}

// The order of phases matters: particles emitted here start at age 0 and are not moved until the
// next step, yet they get their over-life size and colour before the mesh is built. A dt of 0
// emits nothing, not even a burst at time 0.
void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move the living.
    Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
    if (simulationSpace == Space::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    // Exponential, so the step size does not alter the decay: damping 2 over 0.5 s keeps 0.37, and
    // two steps of 0.25 s keep 0.61 each, again 0.37.
    const float keep = damping > 0 ? std::exp(-damping * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    if (!deathEmitters.empty()) {
        // Collected first: a burst may land in this very system.
        dying_.clear();
        for (const Particle& p : particles_) {
            if (p.age >= p.lifetime) dying_.push_back(p);
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!deathEmitters.empty()) {
        const std::vector<Particle> dead = std::move(dying_);
        dying_.clear();
        for (const Particle& p : dead) BurstOnDeath(p);
    }

    if (playing_) {
        float remaining = dt;
        // Loops wrap inside one step so that a long frame keeps the emission rate.
        while (remaining > 0.0f && playing_) {
            // Never runs past the end of the loop. With duration 5, time_ 4.9 and dt 0.3, the
            // first pass takes 0.1 and wraps, and the second takes the other 0.2.
            const float step = std::min(remaining, std::max(0.0f, duration - time_));
            time_ += step;
            remaining -= step;
            // Fractions carry over between steps: at 10 per second and dt 0.016 each step adds
            // 0.16, so the seventh emits the first particle.
            emitAccumulator_ += step * std::max(0.0f, rateOverTime);
            while (emitAccumulator_ >= 1.0f) {
                emitAccumulator_ -= 1.0f;
                EmitOne(nullptr);
            }
            for (size_t i = 0; i < bursts.size(); ++i) {
                const Burst& b = bursts[i];
                // Bursts may be added while playing; the new ones start with no cycles fired.
                if (i >= burstFired_.size()) burstFired_.resize(bursts.size(), 0);
                // Catches up on each cycle that is due. With time 1, interval 0.5 and 3 cycles, a
                // step from 0.9 to 1.6 fires the ones at 1 and 1.5. A cycle count below 1 still
                // fires once.
                while (burstFired_[i] < std::max(1, b.cycles)) {
                    const float at = b.time + burstFired_[i] * b.interval;
                    if (at > time_) break;
                    Emit(b.count);
                    ++burstFired_[i];
                }
            }
            // Comes after the bursts, so cycles due by the end of a loop fire before the counts
            // are reset. A zero duration gets a single pass even when looping.
            if (time_ >= duration) {
                if (looping && duration > 0.0f) {
                    time_ = 0;
                    burstFired_.assign(bursts.size(), 0);
                } else {
                    playing_ = false;
                }
            }
            // A looping system is let through: if its duration was cut below time_, it takes one
            // empty step, wraps, and spends the remaining time on the next pass.
            if (step <= 0.0f && !(looping && duration > 0.0f)) break;
        }
    }
    for (Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        p.size = p.startSize * (sizeOverLifetime ? sizeOverLifetime->Evaluate(life) : 1.0f);
        p.color = colorOverLifetime ? p.startColor * colorOverLifetime->Evaluate(life) : p.startColor;
        if (textureSheet && !textureSheet->randomFrame) {
            const int frames = std::max(1, textureSheet->tilesX) * std::max(1, textureSheet->tilesY);
            // With 8 frames, life 0.5 shows frame 4; the minimum holds the last frame should
            // rounding reach 8.
            p.frame = std::min(frames - 1, static_cast<int>(life * static_cast<float>(frames)));
        }
    }
    RebuildMesh();
}

// Writes four vertices per particle, all at its centre. The corner goes into the tangent as -1..1,
// size and rotation into uv2 and the stretch vector into the normal, so the quad can be opened
// towards the camera when drawn.
void ParticleSystem::RebuildMesh() {
    const size_t n = particles_.size();
    auto& v = mesh_->EditVertices();
    auto& normal = mesh_->EditNormals();
    auto& tangent = mesh_->EditTangents();
    auto& uv = mesh_->EditUV();
    auto& uv2 = mesh_->EditUV2();
    auto& col = mesh_->EditColors();
    auto& tri = mesh_->EditTriangles();
    v.resize(n * 4);
    normal.resize(n * 4);
    tangent.resize(n * 4);
    uv.resize(n * 4);
    uv2.resize(n * 4);
    col.resize(n * 4);
    tri.resize(n * 6);
    static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int tilesX = textureSheet ? std::max(1, textureSheet->tilesX) : 1;
    const int tilesY = textureSheet ? std::max(1, textureSheet->tilesY) : 1;
    const Vector2 tile(1.0f / static_cast<float>(tilesX), 1.0f / static_cast<float>(tilesY));
    const bool stretched = renderMode == RenderMode::Stretched;
    Vector3 lo = Vector3::zero(), hi = Vector3::zero();
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        // Rows of the sheet count from the top; texture rows from the bottom.
        const int frame = p.frame % (tilesX * tilesY);
        // In a 4 × 2 sheet, frame 5 is column 1 of the second row, with origin (0.25, 0).
        const Vector2 origin(static_cast<float>(frame % tilesX) * tile.x,
                             1.0f - static_cast<float>(frame / tilesX + 1) * tile.y);
        Vector3 stretch = Vector3::zero();
        float reach = p.size;
        if (stretched) {
            const float speed = p.velocity.Magnitude();
            const float length = std::max(p.size * lengthScale + speed * velocityScale, 0.0f);
            // Size 0.2 at speed 10 with the default scales gives a length of 0.7 along the motion.
            // A particle at rest keeps a zero vector, which also avoids dividing by zero.
            if (speed > 1e-6f && length > 0) stretch = p.velocity * (length / speed);
            reach = std::max(reach, length);
        }
        for (size_t k = 0; k < 4; ++k) {
            const Vector2 c = corners[k];
            v[i * 4 + k] = p.position;
            normal[i * 4 + k] = stretch;
            tangent[i * 4 + k] = Vector4(c.x * 2 - 1, c.y * 2 - 1, 0, 0);
            uv[i * 4 + k] = Vector2(origin.x + c.x * tile.x, origin.y + c.y * tile.y);
            uv2[i * 4 + k] = Vector2(p.size, p.rotation);
            col[i * 4 + k] = p.color;
        }
        const auto base = static_cast<uint32_t>(i * 4);
        const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(quad, quad + 6, tri.begin() + static_cast<std::ptrdiff_t>(i * 6));
        // The vertices sit at the centres, so the box has to be padded by the particle's size, or
        // its stretched length if greater.
        const Vector3 r(reach, reach, reach);
        // The first particle replaces the initial zeros, which would otherwise pull the origin
        // into the box.
        lo = i == 0 ? p.position - r : Vector3::Min(lo, p.position - r);
        hi = i == 0 ? p.position + r : Vector3::Max(hi, p.position + r);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    mesh_->SetBounds(b);
}

Bounds ParticleSystem::GetBounds() const {
    const Bounds local = mesh_->GetBounds();
    // World-space particles already hold world positions, so the mesh's box needs no matrix.
    if (simulationSpace == Space::World) return local;
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    Bounds out;
    out.center = m.MultiplyPoint3x4(local.center);
    const float s = GetTransform().LossyScale().Magnitude();
    out.extents = local.extents * s;
    return out;
}

void ParticleSystem::CollectDraws(DrawSink& sink) {
    const Material* mat = SharedMaterial().get();
    if (!mat || particles_.empty()) return;
    // Kept in a member because the sink is handed its address, which must stay valid after this
    // call returns.
    drawMatrix_ =
        simulationSpace == Space::World ? Matrix4x4::identity() : GetTransform().LocalToWorldMatrix();
    sink.Add(mesh_.get(), 0, mat, &drawMatrix_, nullptr, SortingOrder());
}

void ParticleSystem::DumpFields(nlohmann::json& out) const {
    out["playing"] = playing_;
    out["particles"] = particles_.size();
}

}  // namespace tb
