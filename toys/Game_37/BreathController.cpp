/*
 * Runs the breath as a chain of timed routines. Start launches the first cycle; each cycle calls
 * Half at the start of a half, then waits out that half's length. Half sets the label, the scale
 * tween, the sound and the tap together, so they share one starting moment.
 */
#include "toys/Game_37/BreathController.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_37 {

void BreathController::Start() {
    if (!rectImage)
        tb::LogError("Game_37: the breathing guide has no picture to swell; the label runs alone");
    if (!textBreath) tb::LogError("Game_37: the breathing guide has no label");
    StartRoutine(Breathe());
}

tb::Routine BreathController::Breathe() {
    Half("Breath In", kFullScale, kInSeconds, audio_breathIn);
    co_await tb::Seconds(kInSeconds);
    Half("Breath Out", 1.0f, kOutSeconds, audio_breathOut);
    co_await tb::Seconds(kOutSeconds);
    // The last act of a cycle, 10 s after it began, so the cycles follow one another without
    // piling up.
    StartRoutine(Breathe());
}

void BreathController::Half(const char* label, float scale, float seconds,
                            const std::shared_ptr<tb::AudioClip>& clip) {
    // A missing label or picture is passed over on its own; the sound and the tap still go out.
    if (tb::Text* text = textBreath.Get()) text->SetText(label);
    if (tb::RectTransform* rect = rectImage.Get()) tb::Tweens::Scale(*rect, scale, seconds);
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), clip);
    toykit::ToyFeedback::HapticTap();
}

void BreathController::DumpFields(nlohmann::json& out) const {
    if (const tb::Text* text = textBreath.Get()) out["textBreath"] = text->GetText();
}

}  // namespace Game_37
