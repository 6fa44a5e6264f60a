#pragma once

#include "platform/engine/Component.h"

namespace toykit {

// What every toy does on its first frame: ask the ads policy for the in-game banner (nothing
// when the toy runs without the shell). Put it on the toy's controller object; it asks once per
// visit, on the frame the controller's own Start runs.
class ToyStartup : public tb::Component {
public:
    void Start() override;
    bool BannerAsked() const { return bannerAsked_; }

private:
    bool bannerAsked_ = false;
};

}  // namespace toykit
