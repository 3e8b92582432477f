/*
 * Loads libcurl at run time and fills a table of function pointers that curlApi() hands out. The
 * first call does the loading, binding and global setup, and later calls return the same result. A
 * missing library or symbol, or a failed setup, makes the whole table unavailable, so callers need
 * only test for null.
 */
#include "engine/net/CurlApi.h"

#include "engine/core/SharedLibrary.h"

namespace eng {

namespace {

const CurlApi* loadCurl() {
    // RTLD_NOW resolves undefined functions here, so an incomplete install fails at load and not
    // in the middle of a request.
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    // Static because the returned pointer must outlive this call. The library is kept open for the
    // same reason: the table points into it.
    static CurlApi api;
    bool bound = bindSymbol(library, "curl_global_init", api.global_init) &&
                 bindSymbol(library, "curl_easy_init", api.easy_init) &&
                 bindSymbol(library, "curl_easy_setopt", api.easy_setopt) &&
                 bindSymbol(library, "curl_easy_getinfo", api.easy_getinfo) &&
                 bindSymbol(library, "curl_easy_cleanup", api.easy_cleanup) &&
                 bindSymbol(library, "curl_easy_strerror", api.easy_strerror) &&
                 bindSymbol(library, "curl_free", api.free) &&
                 bindSymbol(library, "curl_multi_init", api.multi_init) &&
                 bindSymbol(library, "curl_multi_add_handle", api.multi_add_handle) &&
                 bindSymbol(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
                 bindSymbol(library, "curl_multi_perform", api.multi_perform) &&
                 bindSymbol(library, "curl_multi_poll", api.multi_poll) &&
                 bindSymbol(library, "curl_multi_wakeup", api.multi_wakeup) &&
                 bindSymbol(library, "curl_multi_cleanup", api.multi_cleanup) &&
                 bindSymbol(library, "curl_multi_info_read", api.multi_info_read) &&
                 bindSymbol(library, "curl_url", api.url) &&
                 bindSymbol(library, "curl_url_cleanup", api.url_cleanup) &&
                 bindSymbol(library, "curl_url_get", api.url_get) &&
                 bindSymbol(library, "curl_url_set", api.url_set);
    // libcurl's global state is set up once for the whole process and never torn down: other
    // clients may still be alive at exit, and the process is ending anyway.
    if (!bound || api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
    return &api;
}

}  // namespace

const CurlApi* curlApi() {
    // This initialiser runs once even if several threads arrive together. A null result is kept as
    // well, so a failed load is not tried again.
    static const CurlApi* const api = loadCurl();
    return api;
}

}  // namespace eng
