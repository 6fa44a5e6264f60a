#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace GameAdd_Football {

// A ball's sounds: a ting and a buzz off the posts, a soft thud off the ground, for impacts hard
// enough to hear.
class BallSoccer : public tb::Component {
public:
    // Set in the scene.
    std::string tagPillar = "Pillar";
    std::string tagDefault = "Ground";
    float manitudeSpawnSound = 5.0f;

    void OnCollisionEnter(const tb::Collision& collision) override;
};

}  // namespace GameAdd_Football
