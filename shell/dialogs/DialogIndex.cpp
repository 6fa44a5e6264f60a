/*
 * Turns a dialog number into its name; a value that matches no case ends up as "Unknown".
 */
#include "shell/dialogs/DialogIndex.h"

std::string_view DialogIndexName(DialogIndex index) {
    switch (index) {
        case DialogIndex::DialogMessage:
            return "DialogMessage";
        case DialogIndex::DialogRate:
            return "DialogRate";
        case DialogIndex::DialogTextPopUp:
            return "DialogTextPopUp";
    }
    return "Unknown";
}
