#pragma once

#include <cstddef>

namespace tb {

// Limits of one web request. The defaults suit a small configuration document on a phone
// network: a stalled server or an oversized answer costs seconds, never the launch.
struct WebRequestOptions {
    double connectTimeoutSeconds = 10.0;
    // The whole request, redirects and body included.
    double totalTimeoutSeconds = 20.0;
    // A longer body ends the request as a connection error.
    std::size_t maxBodyBytes = 1024 * 1024;
    int maxRedirects = 5;
};

}  // namespace tb
