#include "toys/Game_10/ToolContact.h"

#include "toys/Game_10/ToolBase.h"

namespace Game_10 {

void ToolContact::OnTriggerEnter(tb::Collider& other) {
    if (ToolBase* tools = ToolBase::Instance()) tools->OnToolEnter(other);
}

void ToolContact::OnTriggerStay(tb::Collider& other) {
    if (ToolBase* tools = ToolBase::Instance()) tools->OnToolStay(other);
}

}  // namespace Game_10
