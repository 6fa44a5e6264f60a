#pragma once

#include <string_view>

namespace GameAdd_Piano {

// The toy's part of the demo tour: a few notes, then a glide up the keyboard caught as it goes.
inline constexpr std::string_view kTour = R"(
wait 1.0
tap 130 300
wait 0.3
tap 240 420
wait 0.3
down 120 200
move 121 300
move 122 400
move 123 500
move 124 600
wait 0.15
screenshot GameAdd_Piano.png
move 125 700
up 125 700
wait 0.8
)";

}  // namespace GameAdd_Piano
