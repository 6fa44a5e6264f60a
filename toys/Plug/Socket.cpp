/*
 * Works out a socket's two seat points in world space once, at Start; moving the socket later does
 * not update them here.
 */
#include "toys/Plug/Socket.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace Plug {

void Socket::Start() {
    const tb::Vector3 at = GetTransform().Position();
    posPlug = at + caculatorPlug;
    posPlugType1 = at + caculatorPlug1;
    col = GetComponent<tb::Collider>();
}

void Socket::DumpFields(nlohmann::json& out) const {
    out["pluged"] = pluged;
}

}  // namespace Plug
