/*
 * Maps each view to its name by a switch; a number outside the enum gives "Unknown".
 */
#include "shell/views/ViewIndex.h"

std::string_view ViewIndexName(ViewIndex index) {
    switch (index) {
        case ViewIndex::EmptyView:
            return "EmptyView";
        case ViewIndex::StartView:
            return "StartView";
        case ViewIndex::PlayView:
            return "PlayView";
    }
    return "Unknown";
}
