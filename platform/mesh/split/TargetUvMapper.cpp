/*
 * Adds the texture region to the settings that Base fills in.
 */
#include "platform/mesh/split/TargetUvMapper.h"

namespace tb {

CapUvMapper TargetUvMapper::Mapping() const {
    CapUvMapper m = Base(CapUvMapper::Kind::TargetRegion);
    m.target = target;
    return m;
}

}  // namespace tb
