#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSprite.h"

namespace tb {
class ParticleSystem;
}

// Particles drawn by the UI, for the bursts of the calm meter and the rate dialog. The motion is
// the engine's particle system, on the same object but kept disabled: a disabled system is drawn
// by no camera (a toy's camera would otherwise draw the overlay's sparks in its world) and is not
// stepped by the renderer. This graphic steps it on unscaled time and draws each particle as a
// sprite quad in canvas units around its rectangle's pivot.
class UiParticles : public tb::Graphic {
public:
    UiParticles();

    // The simulation's settings (shape, speeds, sizes in canvas units, colours, bursts).
    tb::ParticleSystem& System();
    const std::shared_ptr<tb::UiSprite>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<tb::UiSprite> sprite);

    // Starts the system again from its beginning, so a burst fires once per call.
    void Play();
    bool IsAlive() const;
    // How many bursts were started, for tests and the scene dump.
    int PlayCount() const { return playCount_; }

    const tb::Bitmap* MainBitmap() const override;
    void Awake() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

protected:
    void PopulateMesh(tb::UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) override;
    bool DependsOnDensity() const override { return true; }

private:
    tb::Ref<tb::ParticleSystem> system_;
    std::shared_ptr<tb::UiSprite> sprite_;
    mutable const tb::UiSpriteFrame* frame_ = nullptr;
    int playCount_ = 0;
    bool drawnEmpty_ = true;
};
