/*
 * Keeps a process-wide list of enabled lights in the order they were enabled, so a light disabled
 * and enabled again moves behind the others.
 */
#include "platform/render/Light.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tb {

namespace {
std::vector<Light*>& List() {
    static std::vector<Light*> list;
    return list;
}
}  // namespace

Light::~Light() {
    // Destruction while still enabled would otherwise leave Main a dangling pointer.
    if (listed_) std::erase(List(), this);
}

Light* Light::Main() {
    return List().empty() ? nullptr : List().front();
}

void Light::OnEnable() {
    if (!listed_) {
        List().push_back(this);
        listed_ = true;
    }
}

void Light::OnDisable() {
    if (listed_) {
        std::erase(List(), this);
        listed_ = false;
    }
}

void Light::DumpFields(nlohmann::json& out) const {
    out["color"] = color_.ToHex();
    out["intensity"] = intensity_;
}

}  // namespace tb
