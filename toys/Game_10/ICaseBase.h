#pragma once

#include "toys/Game_10/CaseBaseParam.h"

namespace Game_10 {

// One treatment case of the mouth, a scene component on a child of the mouth's root.
class ICaseBase {
public:
    virtual ~ICaseBase() = default;

    // The case is done.
    virtual bool OnComplete() = 0;
    // Puts the case back as it was before it was played, so it can be played again.
    virtual void OnReset() = 0;
    // Flies the camera in and brings the case's tool when it gets there.
    virtual void OnSetup(CaseBaseParam caseBaseParam) = 0;
    // Called every frame while the case is played.
    virtual void OnUpdate() = 0;
};

}  // namespace Game_10
