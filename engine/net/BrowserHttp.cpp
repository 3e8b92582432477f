/*
 * Passes GET requests to JavaScript and brings the answers back to the game. get() starts a fetch
 * and files its callback under the returned id; the page later calls the exported C function,
 * which queues the response through finished(), and poll() then logs it and runs the callback. The
 * static finished() finds its object through activeClient, which the constructor sets, so a newer
 * client takes the place of an older one.
 */
#include "engine/net/BrowserHttp.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

extern "C" {
int http_fetch(const char* url, int connectTimeoutMs, int totalTimeoutMs, int maxBodyBytes);
void http_cancel(int id);
}

namespace eng {

namespace {

// Requests end in JavaScript after any number of frames; only one client exists at a time.
BrowserHttp* activeClient = nullptr;

}  // namespace

BrowserHttp::BrowserHttp(HttpLimits limits, Log* log) : limits_(limits), log_(log) {
    activeClient = this;
}

BrowserHttp::~BrowserHttp() {
    for (const auto& [id, pending] : pending_) http_cancel(id);
    if (activeClient == this) activeClient = nullptr;
}

void BrowserHttp::get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) {
    requested_.add(url);
    std::size_t cap = limits_.maxBodyBytes;
    // A client limit of 0 counts as none here: a request for 5000 then keeps its 5000, while a
    // client limit of 1000 lowers it to 1000.
    if (maxBodyBytes != 0 && (cap == 0 || maxBodyBytes < cap)) cap = maxBodyBytes;
    int id = http_fetch(url.c_str(), static_cast<int>(limits_.connectTimeoutMs),
                        static_cast<int>(limits_.totalTimeoutMs), static_cast<int>(cap));
    pending_[id] = {url, std::move(done)};
}

void BrowserHttp::finished(int id, int status, const char* error, const char* body, int length) {
    // Drops an answer that arrives after the client is gone or for an id that is not pending.
    if (!activeClient || !activeClient->pending_.contains(id)) return;
    HttpResponse response;
    response.status = status;
    response.error = error ? error : "";
    response.ok = response.error.empty() && status >= 200 && status < 300;
    if (response.error.empty() && !response.ok) response.error = "HTTP " + std::to_string(status);
    if (response.ok && body) response.body.assign(body, static_cast<std::size_t>(length));
    activeClient->finished_.emplace_back(id, std::move(response));
}

void BrowserHttp::poll() {
    // Answers that arrive while callbacks run go into the emptied list and wait for the next
    // poll().
    auto done = std::exchange(finished_, {});
    for (auto& [id, response] : done) {
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        Pending request = std::move(it->second);
        // Erased before the callback runs, because the callback may call get() and change the map.
        pending_.erase(it);
        if (log_) {
            log_->info("http: GET " + escapeForLog(request.url) + " -> " +
                       (response.ok ? std::to_string(response.status) : escapeForLog(response.error)));
        }
        request.done(response);
    }
}

}  // namespace eng

extern "C" EMSCRIPTEN_KEEPALIVE void ghostroom_http_finished(int id, int status, const char* error,
                                                             const char* body, int length) {
    eng::BrowserHttp::finished(id, status, error, body, length);
}
