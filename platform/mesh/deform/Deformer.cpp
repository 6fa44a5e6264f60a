/*
 * Looks up a deformer's registration by the object's actual class, not Deformer.
 */
#include "platform/mesh/deform/Deformer.h"

#include <typeindex>

#include "platform/mesh/deform/DeformerRegistry.h"

namespace tb {

const DeformerInfo* Deformer::Info() const {
    return DeformerRegistry::Find(std::type_index(typeid(*this)));
}

}  // namespace tb
