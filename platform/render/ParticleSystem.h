#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Rng.h"
#include "platform/engine/Ref.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/AnimationCurve.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace tb {

// A value drawn per particle: a constant, or uniformly between two values.
struct MinMaxFloat {
    float min = 0;
    float max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : min(constant), max(constant) {}
    MinMaxFloat(float a, float b) : min(a), max(b) {}
    float Draw(Rng& rng) const { return min == max ? min : rng.Range(min, max); }
};

struct MinMaxColor {
    Color a = Color::white();
    Color b = Color::white();
    MinMaxColor() = default;
    MinMaxColor(Color constant) : a(constant), b(constant) {}
    MinMaxColor(Color first, Color second) : a(first), b(second) {}
    Color Draw(Rng& rng) const { return a == b ? a : Color::Lerp(a, b, rng.Value()); }
};

// CPU-simulated particles drawn as camera-facing quads with the "Particles" shader (soft discs
// unless the material has a texture: SetTexture). Stepped in the frame's Animate hook with scaled
// time. Every random draw comes from the system's own generator, so equal seeds give equal
// particles, bursts on death and emissions at a point included.
//
// Shapes emit from the object's position: a sphere (outwards), a cone opening along the object's
// +Z, or a box (along +Z). In local space particles move with the object; in world space they stay
// where they were emitted. Stretched particles draw along their velocity as the camera sees it,
// head first (sparks, streaks, drops), with the texture's u along the motion and no rotation.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Sphere, Cone, Box };
    enum class Space { Local, World };
    enum class RenderMode { Billboard, Stretched };
    struct Burst {
        float time = 0;
        int count = 10;
        int cycles = 1;
        float interval = 0.01f;
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float lifetime = 1;
        float age = 0;
        float startSize = 1;
        float size = 1;
        float rotation = 0;         // radians
        float angularVelocity = 0;  // radians per second
        Color startColor;
        Color color;
        int frame = 0;  // texture sheet tile
    };
    // Overrides for one Emit call; what is not given comes from the system's settings.
    struct EmitParams {
        // A world point to emit at instead of the object's position; the shape still spreads the
        // particles around it unless applyShapeToPosition is off.
        std::optional<Vector3> position;
        bool applyShapeToPosition = true;
        // World space; replaces the shape's direction times the start speed.
        std::optional<Vector3> velocity;
        std::optional<Color> color;
        std::optional<float> size;
        std::optional<float> lifetime;
    };
    // Another system that bursts where each particle of this one dies: sparks from a firework,
    // drops from a bubble. Its own settings shape the burst; `count` particles per death. A system
    // cannot burst into itself (that is skipped with a warning).
    struct SubEmitter {
        Ref<ParticleSystem> system;
        int count = 10;
        bool inheritColor = false;
        // Share (0..1) of the dying particle's velocity added to the new ones.
        float inheritVelocity = 0.0f;
    };
    // A grid of frames in the texture, read left to right from the top row.
    struct TextureSheet {
        int tilesX = 1;
        int tilesY = 1;
        // Each particle keeps one frame drawn at random; otherwise frames run over its life.
        bool randomFrame = true;
    };

    // Settings, read each step; change them at any time.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    MinMaxFloat startRotation{0.0f};  // degrees
    // Spin in degrees per second, drawn per particle.
    MinMaxFloat rotationOverLifetime{0.0f};
    MinMaxColor startColor;
    float startSizeMultiplier = 1.0f;
    // Times the world's gravity (0, -9.81, 0).
    float gravityModifier = 0.0f;
    // Velocity lost per second, exponentially: v ← v·e^(−damping·dt), so a puff slows to a drift
    // whatever the frame rate.
    float damping = 0.0f;
    Space simulationSpace = Space::Local;
    int maxParticles = 1000;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;  // cone half-angle, degrees
    Vector3 shapeBoxSize = Vector3::one();
    // Multiply the start size and colour over each particle's life (0 → 1).
    std::optional<AnimationCurve> sizeOverLifetime;
    std::optional<Gradient> colorOverLifetime;
    RenderMode renderMode = RenderMode::Billboard;
    // Stretched length = size × lengthScale + speed × velocityScale (world units).
    float lengthScale = 1.0f;
    float velocityScale = 0.05f;
    std::optional<TextureSheet> textureSheet;
    std::vector<SubEmitter> deathEmitters;
    // Equal seeds give equal particles; 0 seeds from the game's random generator at Play.
    uint32_t randomSeed = 0;

    ParticleSystem();

    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // Gives the system its own material drawing `texture` in full (no soft disc mask).
    void SetTexture(std::shared_ptr<Texture> texture);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // What is drawn (for tests and tools).
    const Mesh& BuiltMesh() const { return *mesh_; }
    // Time since Play within the current loop.
    float Time() const { return time_; }
    // Advances by dt seconds (the Animate hook does this every frame).
    void Simulate(float dt);

    Bounds GetBounds() const override;
    void CollectDraws(DrawSink& sink) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

    // Steps every enabled particle system (the renderer's Animate hook).
    static void StepAll(float dt, float unscaledDt);

private:
    void EmitOne(const EmitParams* params);
    void RebuildMesh();
    void BurstOnDeath(const Particle& p);

    std::vector<Particle> particles_;
    std::vector<Particle> dying_;
    Rng rng_;
    float time_ = 0;
    float emitAccumulator_ = 0;
    std::vector<int> burstFired_;
    bool playing_ = false;
    bool listedForStep_ = false;
    std::shared_ptr<Mesh> mesh_;
    Matrix4x4 drawMatrix_;
    Bounds bounds_;
};

}  // namespace tb
