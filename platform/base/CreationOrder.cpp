#include "platform/base/CreationOrder.h"

#include <atomic>

namespace tb {

uint64_t NextCreationOrder() {
    // Starts at 1 so that 0 can stand for "none" (a material without a shader).
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace tb
