/*
 * Simulates particles on the CPU and writes them into one dynamic mesh, four vertices and two
 * triangles each. OnEnable and OnDisable maintain a shared list that StepAll walks, calling
 * Simulate, which moves live particles, drops expired ones, emits new ones and rebuilds the mesh.
 * Drawing and bounds use that mesh, so particles added by a direct Emit appear in it only after
 * the next Simulate.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Transform.h"

namespace tb {

namespace {
std::vector<ParticleSystem*>& Stepped() {
    static std::vector<ParticleSystem*> list;
    return list;
}
// Every system starts with this same instance, so editing it in place affects each one that still
// uses it.
const std::shared_ptr<Material>& DefaultParticleMaterial() {
    static const std::shared_ptr<Material> m = Material::Create("Particles");
    return m;
}
}  // namespace

ParticleSystem::ParticleSystem() {
    SetSharedMaterial(DefaultParticleMaterial());
    mesh_ = Mesh::Create("Particles");
    mesh_->MarkDynamic();
}

void ParticleSystem::StepAll(float dt, float) {
    // Steps run no game code, so the list cannot change underneath; the copy is cheap insurance.
    const std::vector<ParticleSystem*> list = Stepped();
    for (ParticleSystem* p : list) p->Simulate(dt);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The flag keeps a system from being listed, and therefore stepped, twice.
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

void ParticleSystem::Play() {
    // Calling Play while playing changes nothing. After a stop, the random sequence, clock and
    // bursts start over, but particles still alive are kept.
    if (!playing_) {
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
    // Rebuilding at once empties the mesh now instead of at the next step.
    RebuildMesh();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the cap a new particle is dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vector3 pos, dir;
    switch (shape) {
        case Shape::Sphere: {
            dir = rng_.OnUnitSphere();
            // The cube root spreads points evenly through the volume, where a plain random radius
            // would crowd the centre. A draw of 0.125 lands at half the radius.
            pos = dir * (shapeRadius * std::cbrt(rng_.Value()));
            break;
        }
        case Shape::Cone: {
            const Vector2 disc = rng_.InsideUnitCircle();
            pos = Vector3(disc.x * shapeRadius, disc.y * shapeRadius, 0);
            // Particles leave at an angle that grows with their distance from the axis.
            const float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            // A point on the rim leaves at the full shapeAngle and one at the centre goes straight
            // along +Z. With 25 degrees, a point halfway out has slope 0.5 * 0.466 = 0.233, about
            // 13 degrees.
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
    if (simulationSpace == Space::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(pos);
        p.velocity = t.TransformDirection(p.velocity);
    }
    // The floor keeps the age / lifetime division in Simulate away from zero.
    p.lifetime = std::max(0.001f, startLifetime.Draw(rng_));
    p.startSize = p.size = startSize.Draw(rng_) * startSizeMultiplier;
    p.rotation = startRotation.Draw(rng_) * Mathf::Deg2Rad;
    p.startColor = p.color = startColor.Draw(rng_);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move the living.
    Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
    // Local velocities are in the object's axes, so gravity is turned into them to keep pulling
    // down in the world when the object is tilted.
    if (simulationSpace == Space::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees their places under maxParticles for new
    // ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_) {
        float remaining = dt;
        // Loops wrap inside one step so that a long frame keeps the emission rate.
        while (remaining > 0.0f && playing_) {
            // A step stops at the end of the loop: with duration 5, time_ at 4.9 and dt 0.3, the
            // first pass covers 0.1 and the next covers 0.2 from time_ 0.
            const float step = std::min(remaining, std::max(0.0f, duration - time_));
            time_ += step;
            remaining -= step;
            // Fractions carry over between steps: at a rate of 10 and steps of 0.04 s, each adds
            // 0.4, so the third reaches 1.2, emits one particle and keeps 0.2.
            emitAccumulator_ += step * std::max(0.0f, rateOverTime);
            while (emitAccumulator_ >= 1.0f) {
                emitAccumulator_ -= 1.0f;
                EmitOne();
            }
            for (size_t i = 0; i < bursts.size(); ++i) {
                const Burst& b = bursts[i];
                if (i >= burstFired_.size()) burstFired_.resize(bursts.size(), 0);
                // Several cycles can fall due in one step, hence a loop. A burst with time 1,
                // interval 0.5 and 3 cycles fires at 1, 1.5 and 2; a cycle count below 1 still
                // fires once.
                while (burstFired_[i] < std::max(1, b.cycles)) {
                    const float at = b.time + burstFired_[i] * b.interval;
                    if (at > time_) break;
                    Emit(b.count);
                    ++burstFired_[i];
                }
            }
            // Tested after the bursts, so one due exactly at duration fires before the counts are
            // reset.
            if (time_ >= duration) {
                if (looping && duration > 0.0f) {
                    time_ = 0;
                    burstFired_.assign(bursts.size(), 0);
                } else {
                    playing_ = false;
                }
            }
            if (step <= 0.0f && !(looping && duration > 0.0f)) break;
        }
    }
    // Runs after emission so that newly emitted particles also get their curve values, at life 0.
    for (Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        p.size = p.startSize * (sizeOverLifetime ? sizeOverLifetime->Evaluate(life) : 1.0f);
        p.color = colorOverLifetime ? p.startColor * colorOverLifetime->Evaluate(life) : p.startColor;
    }
    RebuildMesh();
}

void ParticleSystem::RebuildMesh() {
    const size_t n = particles_.size();
    auto& v = mesh_->EditVertices();
    auto& uv = mesh_->EditUV();
    auto& uv2 = mesh_->EditUV2();
    auto& col = mesh_->EditColors();
    auto& tri = mesh_->EditTriangles();
    v.resize(n * 4);
    uv.resize(n * 4);
    uv2.resize(n * 4);
    col.resize(n * 4);
    tri.resize(n * 6);
    static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Vector3 lo = Vector3::zero(), hi = Vector3::zero();
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        for (size_t k = 0; k < 4; ++k) {
            // All four vertices sit at the particle's centre. The corner in uv and the size and
            // rotation in uv2 leave spreading the quad to the shader.
            v[i * 4 + k] = p.position;
            uv[i * 4 + k] = corners[k];
            uv2[i * 4 + k] = Vector2(p.size, p.rotation);
            col[i * 4 + k] = p.color;
        }
        const auto base = static_cast<uint32_t>(i * 4);
        // The second particle has base 4 and gets the triangles 4, 5, 6 and 4, 6, 7.
        const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(quad, quad + 6, tri.begin() + static_cast<std::ptrdiff_t>(i * 6));
        const Vector3 r(p.size, p.size, p.size);
        // The first particle sets both corners outright, so the origin is not pulled into the box.
        // With no particles the box stays at zero size.
        lo = i == 0 ? p.position - r : Vector3::Min(lo, p.position - r);
        hi = i == 0 ? p.position + r : Vector3::Max(hi, p.position + r);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    mesh_->SetBounds(b);
}

Bounds ParticleSystem::GetBounds() const {
    const Bounds local = mesh_->GetBounds();
    // World-space particles are stored in world coordinates, so their box needs no transform.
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
    // Kept in a member because the sink receives its address, and a local would be gone once this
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
