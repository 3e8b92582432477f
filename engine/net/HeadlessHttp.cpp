/*
 * Serves GETs from a map of prepared responses keyed by exact URL, filled one at a time or from
 * JSON. get() settles the outcome at once but only queues it; the callback runs when poll() drains
 * the queue. A bad table or file is logged, when there is a log, and reported as false, leaving
 * earlier answers as they were.
 */
#include "engine/net/HeadlessHttp.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/OutsideInput.h"

namespace eng {

namespace {

// Above any body a client accepts, so canned "too large" answers stay possible.
constexpr std::size_t kMaxCannedFileBytes = 16u << 20;

HttpResponse cannedFromStatus(int status, std::string body) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    response.ok = status >= 200 && status <= 299;
    if (!response.ok) response.error = "HTTP " + std::to_string(status);
    return response;
}

}  // namespace

void HeadlessHttp::respond(const std::string& url, HttpResponse response) {
    canned_[url] = std::move(response);
}

bool HeadlessHttp::load(const nlohmann::json& table, const std::filesystem::path& baseDir) {
    if (!table.is_object()) return fail("canned responses must be a JSON object of URLs");
    // Entries gather here and reach canned_ only after the last one passes, so a failure halfway
    // through changes nothing.
    std::map<std::string, HttpResponse> loaded;
    for (const auto& [url, entry] : table.items()) {
        if (!entry.is_object()) return fail("canned response for " + escapeForLog(url) + " is not an object");
        // Fetched as JSON values rather than as int or string, because value() throws on a type
        // mismatch; this way a wrong type reaches the checks below and gets a logged reason.
        const auto status = entry.value("status", nlohmann::json(200));
        const auto body = entry.value("body", nlohmann::json(""));
        const auto error = entry.value("error", nlohmann::json(""));
        // The range is checked at 64 bits before the narrowing to int further down, so 4294967496
        // is refused instead of turning into 200.
        if (!status.is_number_integer() || status.get<long long>() < 0 || status.get<long long>() > 999)
            return fail("status of " + escapeForLog(url) + " is not an HTTP status");
        if (!body.is_string() || !error.is_string())
            return fail("body and error of " + escapeForLog(url) + " must be text");
        std::string bytes = body.get<std::string>();
        if (entry.contains("bodyFile")) {
            if (entry.contains("body")) return fail(escapeForLog(url) + " has both body and bodyFile");
            if (!entry["bodyFile"].is_string())
                return fail("bodyFile of " + escapeForLog(url) + " is not a path");
            const auto file = baseDir / entry["bodyFile"].get<std::string>();
            std::string why;
            auto read = readBoundedFile(file, kMaxCannedFileBytes, why);
            if (!read)
                return fail("cannot read " + escapeForLog(file.string()) + " for " + escapeForLog(url) +
                            ": " + why);
            bytes = std::move(*read);
        }
        HttpResponse response = cannedFromStatus(status.get<int>(), std::move(bytes));
        // An error text overrides the status: status 200 with error "timeout" gives ok false,
        // while the status stays 200 and the body is kept.
        if (!error.get<std::string>().empty()) {
            response.ok = false;
            response.error = error.get<std::string>();
        }
        loaded[url] = std::move(response);
    }
    for (auto& [url, response] : loaded) canned_[url] = std::move(response);
    return true;
}

bool HeadlessHttp::loadFile(const std::filesystem::path& file) {
    std::string why;
    auto text = readBoundedFile(file, kMaxCannedFileBytes, why);
    if (!text) return fail("cannot read canned responses " + escapeForLog(file.string()) + ": " + why);
    const auto table = parseBoundedJson(*text, why);
    if (table.is_discarded()) return fail("canned responses " + escapeForLog(file.string()) + ": " + why);
    return load(table, file.parent_path());
}

void HeadlessHttp::get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) {
    requested_.add(url);
    HttpResponse response = answerFor(url);
    // A cap of 0 means no cap, and a body exactly at the cap passes: with 10, ten bytes succeed
    // and eleven fail.
    if (response.ok && maxBodyBytes != 0 && response.body.size() > maxBodyBytes) {
        response.ok = false;
        response.error = "too large";
        response.body.clear();
    }
    // The closure owns its response, so a later respond() for the same URL does not alter an
    // answer already queued.
    answers_.post([done = std::move(done), response = std::move(response)] {
        if (done) done(response);
    });
}

void HeadlessHttp::poll() {
    answers_.drain();
}

HttpResponse HeadlessHttp::answerFor(const std::string& url) const {
    auto found = canned_.find(url);
    if (found != canned_.end()) return found->second;
    HttpResponse offline;
    offline.error = "offline";
    return offline;
}

bool HeadlessHttp::fail(const std::string& why) const {
    if (log_) log_->error("http: " + why);
    return false;
}

}  // namespace eng
