#pragma once

#include <string>
#include <string_view>

namespace toykit {

// A toy's tour block as a test plays it through the driver: every step but its screenshots.
std::string TourWithoutPictures(std::string_view block);

}  // namespace toykit
