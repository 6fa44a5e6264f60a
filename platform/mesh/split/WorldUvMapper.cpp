/*
 * Adds the texture scale and offset to the settings Base fills in.
 */
#include "platform/mesh/split/WorldUvMapper.h"

namespace tb {

CapUvMapper WorldUvMapper::Mapping() const {
    CapUvMapper m = Base(CapUvMapper::Kind::WorldPlanar);
    m.scale = scale;
    m.offset = offset;
    return m;
}

}  // namespace tb
