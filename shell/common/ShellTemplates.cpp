/*
 * Ties each template path to its build function; the part after "Dialog/" must equal what
 * DialogIndexName returns, because DialogManager puts its paths together from that name and leaves
 * out a dialog without a template.
 */
#include "shell/common/ShellTemplates.h"

#include "platform/engine/Templates.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/home/StartViewTemplate.h"
#include "shell/play/PlayViewTemplate.h"
#include "shell/views/EmptyViewTemplate.h"

void RegisterShellTemplates() {
    tb::Resources::Register("View/EmptyView", BuildEmptyView);
    tb::Resources::Register("View/StartView", BuildStartView);
    tb::Resources::Register("View/PlayView", BuildPlayView);
    tb::Resources::Register("Dialog/DialogRate", BuildDialogRate);
    tb::Resources::Register("Dialog/DialogMessage", BuildDialogMessage);
    tb::Resources::Register("Dialog/DialogTextPopUp", BuildDialogTextPopUp);
}
