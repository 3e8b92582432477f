// libcurl, loaded with the first request instead of at start: it brings some thirty libraries
// of its own (TLS, HTTP/2, LDAP, Kerberos...) that the game's first frame does not need.
#pragma once

#include <curl/curl.h>

namespace eng {

struct CurlApi {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* easy);
    const char* (*easy_strerror)(CURLcode code);
    void (*free)(void* pointer);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMcode (*multi_poll)(CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeoutMs,
                            int* ready);
    CURLMcode (*multi_wakeup)(CURLM* multi);
    CURLMcode (*multi_cleanup)(CURLM* multi);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU* url);
    CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** out, unsigned int flags);
    CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned int flags);
};

/// libcurl with its global state set up, loaded on the first call and kept for the rest of the
/// process; null when it cannot be loaded.
const CurlApi* curlApi();

}  // namespace eng
