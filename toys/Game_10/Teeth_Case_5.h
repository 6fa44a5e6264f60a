#pragma once

#include "platform/engine/Component.h"
#include "toys/Game_10/ICaseBase.h"

namespace Game_10 {

// A case slot that holds nothing to treat: it never completes.
class Teeth_Case_5 : public tb::Component, public ICaseBase {
public:
    bool OnComplete() override { return false; }
    void OnReset() override {}
    void OnSetup(CaseBaseParam) override {}
    void OnUpdate() override {}
};

}  // namespace Game_10
