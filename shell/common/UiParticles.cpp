/*
 * Steps a particle system by hand and turns its particles into UI quads. Play restarts the system,
 * Update advances it and marks the mesh dirty while particles live, and PopulateMesh writes the
 * quads and picks the sprite frame that MainBitmap reports. The `drawnEmpty_` flag links the last
 * two steps, so that an idle effect stops asking for rebuilds.
 */
#include "shell/common/UiParticles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiMesh.h"

UiParticles::UiParticles() {
    SetRaycastTarget(false);
}

tb::ParticleSystem& UiParticles::System() {
    if (!system_) {
        // Takes a system already on the object before adding one, and sets it up only at the first
        // call. Settings made by the caller afterwards therefore stay.
        tb::ParticleSystem* system = Owner().GetComponent<tb::ParticleSystem>();
        if (!system) system = Owner().AddComponent<tb::ParticleSystem>();
        system->SetEnabled(false);
        system->playOnAwake = false;
        system->looping = false;
        system->rateOverTime = 0;
        system->simulationSpace = tb::ParticleSystem::Space::Local;
        // Made outside a build scope, the system has already awoken and started on its defaults.
        system->Stop(true);
        system_ = system;
    }
    return *system_;
}

void UiParticles::SetSprite(std::shared_ptr<tb::UiSprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void UiParticles::Awake() {
    System();
}

void UiParticles::Play() {
    tb::ParticleSystem& system = System();
    system.Stop();
    system.Play();
    ++playCount_;
}

bool UiParticles::IsAlive() const {
    return system_ && system_->IsAlive();
}

void UiParticles::Update() {
    if (!system_) return;
    if (!system_->IsAlive()) {
        // After the last particle dies the old quads are still in the mesh. One more rebuild
        // clears them and sets the flag, and later frames skip this.
        if (!drawnEmpty_) SetVerticesDirty();
        return;
    }
    system_->Simulate(tb::Time::unscaledDeltaTime());
    SetVerticesDirty();
}

// Null until PopulateMesh has picked a frame for the first time.
const tb::Bitmap* UiParticles::MainBitmap() const {
    return frame_ && frame_->bitmap ? frame_->bitmap.get() : nullptr;
}

void UiParticles::PopulateMesh(tb::UiMesh& mesh, const tb::Rect&, float pixelsPerUnit) {
    // Set before the early returns, so each of them counts as an empty drawing; only the end of
    // the method clears it.
    drawnEmpty_ = true;
    if (!system_ || !sprite_) return;
    const auto& particles = system_->Particles();
    if (particles.empty()) return;
    float largest = 1;
    for (const auto& p : particles) largest = std::max(largest, p.size);
    // Asks for a frame sharp enough for the largest particle: at 2 pixels per unit, a 40 unit
    // particle and a sprite 80 units wide give 1. The lower bound of 1 keeps the divisor above
    // zero.
    frame_ = &sprite_->Frame(pixelsPerUnit * largest / std::max(1.0f, sprite_->NaturalSize().x));
    const tb::Rect uv = frame_->uv;
    // Four vertices each make 64000 at most, which the 16-bit indices can still address.
    const size_t cap = std::min<size_t>(particles.size(), 16000);
    for (size_t i = 0; i < cap; ++i) {
        const auto& p = particles[i];
        const float h = p.size * 0.5f;
        const float c = std::cos(p.rotation) * h;
        const float s = std::sin(p.rotation) * h;
        const tb::Vector2 centre(p.position.x, p.position.y);
        const uint32_t colour = tb::PackColor(p.color);
        // A quad turned by the particle's rotation.
        const tb::Vector2 corners[4] = {
            centre + tb::Vector2(-c + s, -s - c), centre + tb::Vector2(-c - s, -s + c),
            centre + tb::Vector2(c - s, s + c), centre + tb::Vector2(c + s, s - c)};
        // Same order as the corners: without rotation a particle of size 10 has them at (-5, -5),
        // (-5, 5), (5, 5) and (5, -5) from its centre.
        const tb::Vector2 uvs[4] = {uv.Min(), {uv.XMin(), uv.YMax()}, uv.Max(), {uv.XMax(), uv.YMin()}};
        const uint16_t base = mesh.AddVertex(corners[0], uvs[0], colour);
        for (int k = 1; k < 4; ++k) mesh.AddVertex(corners[k], uvs[k], colour);
        mesh.AddTriangle(base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2));
        mesh.AddTriangle(static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3), base);
    }
    drawnEmpty_ = false;
}

void UiParticles::DumpFields(nlohmann::json& out) const {
    tb::Graphic::DumpFields(out);
    out["playCount"] = playCount_;
    out["particles"] = system_ ? system_->ParticleCount() : 0;
}
