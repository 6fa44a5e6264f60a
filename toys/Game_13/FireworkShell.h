#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class ParticleSystem;
}

namespace Game_13 {

// The root of one burst, the copy of a firework kind. A ring shell throws its stars out in a
// circle, tilted and turned at random, which no emission shape makes: it emits them itself on
// its first frame.
class FireworkShell : public tb::Component {
public:
    // Set in the template.
    std::string kind;
    tb::Ref<tb::ParticleSystem> ring;
    int ringCount = 0;
    float ringSpeed = 0.0f;

    void Start() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_13
