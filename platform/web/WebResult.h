#pragma once

namespace tb {

// How a web request ended. Any HTTP answer, error statuses included, is a Success of the
// transfer; ConnectionError covers everything that gave no answer (no route, refused, TLS,
// time-out, a body over the cap, an abort).
enum class WebResult {
    InProgress,
    Success,
    ConnectionError,
};

}  // namespace tb
