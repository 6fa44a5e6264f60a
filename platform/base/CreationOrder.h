#pragma once

#include <cstdint>

namespace tb {

// A number larger than every one handed out before it in this process. Orderings that only need
// to be consistent (grouping draws by shader, material and mesh) use it instead of addresses,
// which change with whatever the heap held before: an order by address made coplanar faces trade
// places from one run to the next.
uint64_t NextCreationOrder();

}  // namespace tb
