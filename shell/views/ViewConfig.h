#pragma once

#include <array>

#include "shell/views/ViewIndex.h"

// The views ViewMgr creates, in this order.
struct ViewConfig {
    static constexpr std::array<ViewIndex, 3> viewIndices = {ViewIndex::EmptyView, ViewIndex::StartView,
                                                             ViewIndex::PlayView};
};
