/*
 * One press starts the click, the dip and the typed character together, and isTypeing stays true
 * until the dip's tween completes.
 */
#include "toys/Telephone/KeyTele.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Telephone/ScreenTele.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Telephone {

void KeyTele::Start() {
    sound = GetComponent<tb::AudioSource>();
}

void KeyTele::OnMouseDown() {
    if (isTypeing) return;
    if (tb::AudioSource* source = sound.Get()) toykit::ToyFeedback::PlayOneShot(source, source->Clip());
    isTypeing = true;
    tb::Transform& t = GetTransform();
    // Two yoyo loops go down 0.07 and back, 0.25 s each way. The target is measured from the
    // current y, so a press accepted mid-dip would leave the key resting lower.
    tb::Tweens::LocalMoveY(t, t.LocalPosition().y - kTravel, kHalfSeconds)
        .SetLoops(2, tb::LoopType::Yoyo)
        .OnComplete(toykit::Weak(this, [](KeyTele& key) { key.isTypeing = false; }));
    ScreenTele::Instance.If([this](ScreenTele& screen) { screen.AddText(ContentKey); });
}

void KeyTele::DumpFields(nlohmann::json& out) const {
    out["ContentKey"] = ContentKey;
    out["isTypeing"] = isTypeing;
}

}  // namespace Telephone
