/*
 * Runs HTTP GETs on one worker thread that drives a curl multi handle, and hands the answers back
 * to the thread that calls poll(). get() queues a request and wakes the worker, which starts it,
 * follows permitted redirects itself and posts the callback with its response. Requests cross over
 * through queue_ under mutex_, shutdown through the atomic stopping_, and answers through
 * results_. The worker must be joined before the client's members go, since it holds references to
 * them.
 */
#include "engine/net/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

#include "engine/net/CurlApi.h"

namespace eng {

namespace {

// How long the worker sleeps in curl when nothing happens; new requests and shutdown wake it early.
constexpr int kIdlePollMs = 1000;
// A fourth redirect ends the request with an error.
constexpr int kMaxRedirects = 3;
constexpr const char* kAllowedProtocols = "http,https";

bool curlReady() {
    return curlApi() != nullptr;
}

HttpResponse failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// Curl keeps raw pointers to this object and to errorText, so it lives behind a unique_ptr and
// must stay at one address while the handle is in use.
struct Transfer {
    std::string url;  // as asked for; `current` is where the latest redirect led
    std::string current;
    HttpCallback done;
    int redirects = 0;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    std::string redirectError;
    const std::atomic<bool>* stopping = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle has to be out of the multi handle by now; collectFinished() and abortActive()
        // detach it first.
        if (easy) curlApi()->easy_cleanup(easy);
    }
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Compares with the room left instead of adding, which cannot wrap below zero because the body
    // never exceeds the limit. With a limit of 10 and 8 bytes held, a block of 3 is refused whole.
    if (bytes > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // makes curl stop the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    // A non-zero result makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    return transfer.stopping->load() ? 1 : 0;
}

std::string describeFailure(const Transfer& transfer, CURLcode code) {
    // Checked first because an overrun seen by appendBody() reaches here as a plain write error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return "too large";
    if (code == CURLE_OPERATION_TIMEDOUT) return "timeout";
    if (code == CURLE_ABORTED_BY_CALLBACK) return "cancelled";
    if (transfer.errorText[0] != '\0') return transfer.errorText;
    return curlApi()->easy_strerror(code);
}

/// Scheme, host and port of an http(s) address, lower case, the port filled in when implied.
struct WebOrigin {
    std::string scheme;
    std::string host;
    std::string port;
};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The origin of an http(s) address, or nullopt for anything else.
std::optional<WebOrigin> webOrigin(const std::string& url) {
    CURLU* parsed = curlApi()->url();
    char* parts[3] = {nullptr, nullptr, nullptr};
    // Stops at the first part that fails, leaving the later pointers null. CURLU_DEFAULT_PORT
    // supplies 80 or 443 when the address names no port, so an implied port equals the same one
    // written out.
    bool read = parsed && curlApi()->url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                curlApi()->url_get(parsed, CURLUPART_SCHEME, &parts[0], 0) == CURLUE_OK &&
                curlApi()->url_get(parsed, CURLUPART_HOST, &parts[1], 0) == CURLUE_OK &&
                curlApi()->url_get(parsed, CURLUPART_PORT, &parts[2], CURLU_DEFAULT_PORT) == CURLUE_OK;
    std::optional<WebOrigin> origin;
    if (read) origin = WebOrigin{lowerCase(parts[0]), lowerCase(parts[1]), parts[2]};
    for (char* part : parts) curlApi()->free(part);
    curlApi()->url_cleanup(parsed);
    if (origin && origin->scheme != "http" && origin->scheme != "https") origin.reset();
    return origin;
}

/// Where a finished 3xx transfer points to, or empty when it is not a redirect.
std::string redirectTarget(CURL* easy) {
    long status = 0;
    char* location = nullptr;
    curlApi()->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 300 || status > 399) return {};
    // With following switched off, curl still reports the absolute address it would have gone to.
    // The string belongs to the handle, so the caller gets a copy.
    if (curlApi()->easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location) return {};
    return location;
}

HttpResponse responseFor(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    long status = 0;
    curlApi()->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A transfer can fail after its status arrived, so `status` may be 200 beside an error;
    // callers have to go by `ok`.
    if (code != CURLE_OK) {
        response.error = describeFailure(transfer, code);
        return response;
    }
    // An answer outside 2xx keeps its body, while a transfer that failed in curl returns none.
    response.body = std::move(transfer.body);
    if (status < 200 || status > 299) {
        response.error = "HTTP " + std::to_string(status);
        return response;
    }
    response.ok = true;
    return response;
}

std::string describeForLog(const std::string& url, const HttpResponse& response) {
    if (response.ok)
        return "http: GET " + escapeForLog(url) + " -> " + std::to_string(response.status) + ", " +
               std::to_string(response.body.size()) + " bytes";
    return "http: GET " + escapeForLog(url) + " failed: " + escapeForLog(response.error);
}

}  // namespace

// Owns the worker thread and the curl multi handle; every transfer lives on the worker thread.
class CurlHttp::Worker {
public:
    Worker(const std::string& userAgent, const HttpLimits& limits, MainThreadQueue& results, Log* log)
        : userAgent_(userAgent), limits_(limits), results_(results), log_(log) {
        if (curlReady()) multi_ = curlApi()->multi_init();
        // Started last, since run() uses multi_. Without a multi handle there is no thread, and
        // enqueue() answers with an error instead.
        if (multi_) thread_ = std::thread([this] { run(); });
    }

    ~Worker() {
        {
            // Setting the flag under the lock keeps the worker from testing it, missing the change
            // and going to sleep after the notification.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // The worker may be asleep on the condition variable or inside curl's poll, so both are
        // woken; otherwise the join could wait out kIdlePollMs or, with nothing active, forever.
        wake_.notify_all();
        if (multi_) curlApi()->multi_wakeup(multi_);
        if (thread_.joinable()) thread_.join();
        active_.clear();  // after the join, so callbacks are destroyed on the owner's thread
        if (multi_) curlApi()->multi_cleanup(multi_);
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void enqueue(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) {
        if (!multi_) {
            // Goes through the results queue too, so the callback still runs from poll() and not
            // inside get().
            deliver(url, std::move(done), failure("curl unavailable"));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            queue_.push_back({url, std::move(done), maxBodyBytes});
        }
        wake_.notify_all();
        // Lets a worker that is polling for other transfers start this one now rather than after
        // up to a second.
        curlApi()->multi_wakeup(multi_);
    }

private:
    struct Pending {
        std::string url;
        HttpCallback done;
        std::size_t maxBodyBytes = 0;
    };

    void run() {
        while (startQueued()) {
            int running = 0;
            curlApi()->multi_perform(multi_, &running);
            collectFinished();
            if (!active_.empty()) curlApi()->multi_poll(multi_, nullptr, 0, kIdlePollMs, nullptr);
        }
        abortActive();
    }

    /// Starts the requests waiting in the queue, sleeping first when there is nothing to do.
    /// Returns false once the client is shutting down.
    bool startQueued() {
        std::deque<Pending> now;
        {
            std::unique_lock lock(mutex_);
            // Sleeps only without transfers; with some running it must go on at once so that run()
            // keeps driving them.
            if (active_.empty()) wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
            // Tested before the swap, so requests still queued at shutdown are never started and
            // their callbacks never run.
            if (stopping_) return false;
            // Taking the whole queue in one step frees the lock while curl sets up the handles.
            now.swap(queue_);
        }
        for (auto& pending : now) start(std::move(pending));
        return true;
    }

    void start(Pending pending) {
        auto transfer = std::make_unique<Transfer>();
        transfer->url = std::move(pending.url);
        transfer->current = transfer->url;
        transfer->done = std::move(pending.done);
        // A request can lower the client's limit but not raise it: with 1000 set, 200 gives 200,
        // and both 0 and 5000 give 1000.
        transfer->maxBodyBytes = limits_.maxBodyBytes;
        if (pending.maxBodyBytes != 0)
            transfer->maxBodyBytes = std::min(pending.maxBodyBytes, limits_.maxBodyBytes);
        transfer->stopping = &stopping_;
        transfer->easy = curlApi()->easy_init();
        if (!transfer->easy || !configure(*transfer) ||
            curlApi()->multi_add_handle(multi_, transfer->easy) != CURLM_OK) {
            finish(*transfer, failure("curl could not start the request"));
            return;
        }
        active_.push_back(std::move(transfer));
    }

    bool configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        // One failed option fails the request, so none runs without its limits or certificate
        // checks. Redirects are left to follow(), which checks the target. CURLOPT_NOSIGNAL is set
        // because curl runs beside other threads here, and CURLOPT_NOPROGRESS at 0 is what makes
        // curl call abortWhenStopping(). CURLOPT_MAXFILESIZE_LARGE holds the client's limit, while
        // a smaller one for this request is enforced by appendBody().
        const bool ok =
            curlApi()->easy_setopt(easy, CURLOPT_URL, transfer.url.c_str()) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                   static_cast<curl_off_t>(limits_.maxBodyBytes)) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_USERAGENT, userAgent_.c_str()) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, abortWhenStopping) == CURLE_OK &&
            curlApi()->easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer) == CURLE_OK;
        return ok;
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curlApi()->multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Copied out now, since removing the handle from the multi handle invalidates
            // `message`.
            const CURLcode code = message->data.result;
            auto found = std::find_if(active_.begin(), active_.end(), [&](const auto& transfer) {
                return transfer->easy == message->easy_handle;
            });
            if (found == active_.end()) continue;
            curlApi()->multi_remove_handle(multi_, (*found)->easy);
            // A followed transfer stays in active_ under the same handle and is reported again
            // when its next answer ends.
            if (code == CURLE_OK && follow(**found)) continue;
            // The local pointer keeps the transfer alive until finish() returns and then closes
            // its handle.
            std::unique_ptr<Transfer> transfer = std::move(*found);
            active_.erase(found);
            if (code == CURLE_OK && !transfer->redirectError.empty()) {
                finish(*transfer, failure(transfer->redirectError));
                continue;
            }
            finish(*transfer, responseFor(*transfer, code));
        }
    }

    /// Restarts a transfer that answered with a redirect to the same scheme, host and port; true
    /// when it runs again. A redirect it may not follow is noted in `redirectError`.
    bool follow(Transfer& transfer) {
        const std::string target = redirectTarget(transfer.easy);
        if (target.empty()) return false;
        // Compared with the latest address rather than the first; as each step must keep the
        // origin, the whole chain stays on it.
        transfer.redirectError = redirectRefusal(transfer.current, target);
        if (transfer.redirectError.empty() && transfer.redirects >= kMaxRedirects)
            transfer.redirectError = "too many redirects";
        if (!transfer.redirectError.empty()) return false;
        ++transfer.redirects;
        transfer.current = target;
        // The redirect answer's own body was collected too, and would otherwise stand before the
        // final one and use up part of its limit.
        transfer.body.clear();
        transfer.errorText[0] = '\0';
        return curlApi()->easy_setopt(transfer.easy, CURLOPT_URL, transfer.current.c_str()) == CURLE_OK &&
               curlApi()->multi_add_handle(multi_, transfer.easy) == CURLM_OK;
    }

    void finish(Transfer& transfer, HttpResponse response) {
        if (stopping_) return;  // nobody is left to hear about it
        deliver(transfer.url, std::move(transfer.done), std::move(response));
    }

    void deliver(const std::string& url, HttpCallback done, HttpResponse response) {
        if (log_) log_->info(describeForLog(url, response));
        // The task runs later inside poll(), so the callback is not called on the worker thread.
        results_.post([done = std::move(done), response = std::move(response)] {
            if (done) done(response);
        });
    }

    /// Ends the transfers still running at shutdown: one more round lets each see the stop in its
    /// progress callback and abort; whatever curl did not get to is detached, which closes it.
    void abortActive() {
        int running = 0;
        curlApi()->multi_perform(multi_, &running);
        for (auto& transfer : active_) curlApi()->multi_remove_handle(multi_, transfer->easy);
    }

    const std::string& userAgent_;
    const HttpLimits& limits_;
    MainThreadQueue& results_;
    Log* log_;
    CURLM* multi_ = nullptr;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    std::atomic<bool> stopping_{false};

    std::vector<std::unique_ptr<Transfer>> active_;  // the worker thread's own while it runs
    std::thread thread_;
};

// An empty result means the redirect is allowed. A target that differs in several ways is named by
// the first check it fails: host, then scheme, then port. Going from http to https on the same
// host is refused as well.
std::string redirectRefusal(const std::string& from, const std::string& to) {
    if (!curlReady()) return "curl unavailable";
    const std::optional<WebOrigin> target = webOrigin(to);
    if (!target) return "redirect outside http";
    const std::optional<WebOrigin> origin = webOrigin(from);
    if (!origin || origin->host != target->host) return "redirect to another host";
    if (origin->scheme != target->scheme) return "redirect to another scheme";
    if (origin->port != target->port) return "redirect to another port";
    return {};
}

CurlHttp::CurlHttp(std::string version, HttpLimits limits, Log* log)
    : userAgent_("ghostroom/" + std::move(version)), limits_(limits), log_(log) {}

CurlHttp::~CurlHttp() {
    // Done explicitly so that the join happens while the members the worker refers to still exist,
    // whatever their order.
    worker_.reset();
}

void CurlHttp::get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) {
    {
        std::lock_guard lock(requestedMutex_);
        requested_.add(url);
    }
    // Made on the first request and without a lock, so calls to get() must not overlap.
    if (!worker_) worker_ = std::make_unique<Worker>(userAgent_, limits_, results_, log_);
    ++awaited_;
    HttpCallback counted = [this, done = std::move(done)](const HttpResponse& response) {
        // Lowered before the callback runs, which therefore no longer counts its own request, and
        // lowered even when `done` is empty.
        --awaited_;
        if (done) done(response);
    };
    worker_->enqueue(url, std::move(counted), maxBodyBytes);
}

void CurlHttp::poll() {
    results_.drain();
}

std::vector<std::string> CurlHttp::requested() const {
    std::lock_guard lock(requestedMutex_);
    return requested_.list();
}

}  // namespace eng
