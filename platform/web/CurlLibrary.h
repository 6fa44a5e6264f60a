#pragma once

#include <curl/curl.h>

namespace tb {

// libcurl, opened on first use rather than linked: it and the dozen libraries it brings (TLS,
// Kerberos, LDAP, SSH …) cost every launch several milliseconds before main, for a request made
// once, late in the boot, on a worker thread. Only the calls WebRequest makes.
struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    const char* (*easy_strerror)(CURLcode code);
    void (*easy_cleanup)(CURL* easy);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMcode (*multi_poll)(CURLM* multi, struct curl_waitfd extra[], unsigned count, int timeoutMs,
                            int* ready);
    CURLMcode (*multi_wakeup)(CURLM* multi);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_cleanup)(CURLM* multi);

    // Loads the library and runs its global initialisation once, from any thread; null (logged
    // once) when it cannot be opened or lacks a call.
    static const CurlLibrary* Get();
};

}  // namespace tb
