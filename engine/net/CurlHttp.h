// The real HTTP client: libcurl transfers on one worker thread, answers handed to the main
// thread through a MainThreadQueue.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/Http.h"

namespace eng {

/// GETs over http and https with TLS verification, timeouts and a body cap. Redirects are
/// followed (at most three) only when they keep the scheme, host and port; any other fails the
/// request.
/// Requests run side by side on one worker thread that starts with the first request.
/// Destroying the client aborts transfers still running; their callbacks never run.
/// Why a redirect from `from` to `to` is not followed ("redirect outside http", "redirect to
/// another host", "... scheme", "... port"), or empty when it keeps scheme, host and port.
std::string redirectRefusal(const std::string& from, const std::string& to);

class CurlHttp final : public Http {
public:
    /// `version` goes into the user agent "ghostroom/<version>"; `log`, when given, gets one
    /// line per finished request and must outlive the client.
    explicit CurlHttp(std::string version, HttpLimits limits = {}, Log* log = nullptr);
    ~CurlHttp() override;

    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    using Http::get;
    void get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) override;
    void poll() override;
    bool needsPolling() const override { return awaited_ > 0; }
    std::vector<std::string> requested() const override;

    /// The user agent sent with every request.
    const std::string& userAgent() const { return userAgent_; }

private:
    class Worker;

    const std::string userAgent_;
    const HttpLimits limits_;
    Log* log_;
    MainThreadQueue results_;
    std::size_t awaited_ = 0;  // requests whose callback has not run yet
    mutable std::mutex requestedMutex_;
    RecentUrls requested_;
    std::unique_ptr<Worker> worker_;  // declared last: stops before the queue it posts to goes away
};

}  // namespace eng
