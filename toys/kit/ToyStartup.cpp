/*
 * Asks for the banner, then records the request, even when no ads manager exists.
 */
#include "toys/kit/ToyStartup.h"

#include "toys/kit/ToyServices.h"

namespace toykit {

void ToyStartup::Start() {
    ToyServices::ShowBanner();
    bannerAsked_ = true;
}

}  // namespace toykit
