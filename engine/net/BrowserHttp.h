// HTTP in the browser: the page's fetch, with the native client's limits (time, body size,
// redirects only to the same host over http(s)). Answers reach the game from poll().
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace eng {

class BrowserHttp final : public Http {
public:
    explicit BrowserHttp(HttpLimits limits = {}, Log* log = nullptr);
    ~BrowserHttp() override;

    using Http::get;
    void get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) override;
    void poll() override;
    /// The page wakes the loop when a request ends (library_fetch.js).
    bool needsPolling() const override { return false; }
    std::vector<std::string> requested() const override { return requested_.list(); }

    /// Called by the page when a request ends (see library_fetch.js).
    static void finished(int id, int status, const char* error, const char* body, int length);

private:
    struct Pending {
        std::string url;
        HttpCallback done;
    };

    HttpLimits limits_;
    Log* log_;
    std::map<int, Pending> pending_;
    std::vector<std::pair<int, HttpResponse>> finished_;
    RecentUrls requested_;
};

}  // namespace eng
