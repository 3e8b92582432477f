/*
 * Answers GET requests from a table in memory, filled by respond() or from JSON by load() and
 * loadFile(). get() records the URL, looks up its answer and posts it with the callback to a
 * queue, and poll() runs what was queued. The answer is fixed when get() is called, so later
 * changes to the table do not affect requests already made.
 */
#include "engine/net/HeadlessHttp.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace eng {

namespace {

// An empty file gives an empty string; only a file that cannot be opened or read gives nullopt.
std::optional<std::string> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// A status outside 200 to 299 keeps its body but fails, so 404 gives the error "HTTP 404".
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
    // Entries are gathered here first, so a bad one late in the table leaves the existing answers
    // untouched.
    std::map<std::string, HttpResponse> loaded;
    for (const auto& [url, entry] : table.items()) {
        if (!entry.is_object()) return fail("canned response for " + url + " is not an object");
        // The defaults are JSON values so that an entry of the wrong type reaches the checks
        // below; asking for an int directly would throw on a string.
        const auto status = entry.value("status", nlohmann::json(200));
        const auto body = entry.value("body", nlohmann::json(""));
        const auto error = entry.value("error", nlohmann::json(""));
        // The range is tested in the wide type, before the value is narrowed to int.
        if (!status.is_number_integer() || status.get<long long>() < 0 || status.get<long long>() > 999)
            return fail("status of " + url + " is not an HTTP status");
        if (!body.is_string() || !error.is_string())
            return fail("body and error of " + url + " must be text");
        std::string bytes = body.get<std::string>();
        if (entry.contains("bodyFile")) {
            if (entry.contains("body")) return fail(url + " has both body and bodyFile");
            if (!entry["bodyFile"].is_string()) return fail("bodyFile of " + url + " is not a path");
            // An absolute path in the entry replaces `baseDir` altogether.
            const auto file = baseDir / entry["bodyFile"].get<std::string>();
            auto read = readBytes(file);
            if (!read) return fail("cannot read " + file.string() + " for " + url);
            bytes = std::move(*read);
        }
        HttpResponse response = cannedFromStatus(status.get<int>(), std::move(bytes));
        // An error text overrides a good status: 200 with "timeout" becomes a failure that still
        // carries status 200 and its body.
        if (!error.get<std::string>().empty()) {
            response.ok = false;
            response.error = error.get<std::string>();
        }
        loaded[url] = std::move(response);
    }
    // A URL that already had an answer gets the new one.
    for (auto& [url, response] : loaded) canned_[url] = std::move(response);
    return true;
}

bool HeadlessHttp::loadFile(const std::filesystem::path& file) {
    auto text = readBytes(file);
    if (!text) return fail("cannot read canned responses " + file.string());
    // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
    const auto table = nlohmann::json::parse(*text, nullptr, false);
    if (table.is_discarded()) return fail("canned responses " + file.string() + " are not valid JSON");
    return load(table, file.parent_path());
}

void HeadlessHttp::get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) {
    requested_.push_back(url);
    HttpResponse response = answerFor(url);
    // A body exactly as long as the cap passes, and zero means no cap. Answers that already failed
    // keep their own error.
    if (response.ok && maxBodyBytes != 0 && response.body.size() > maxBodyBytes) {
        response.ok = false;
        response.error = "too large";
        response.body.clear();
    }
    answers_.post([done = std::move(done), response = std::move(response)] {
        if (done) done(response);
    });
}

void HeadlessHttp::poll() {
    answers_.drain();
}

HttpResponse HeadlessHttp::answerFor(const std::string& url) const {
    // The URL must match the table's key exactly, character for character.
    auto found = canned_.find(url);
    if (found != canned_.end()) return found->second;
    HttpResponse offline;
    offline.error = "offline";
    return offline;
}

// Returns false in every case, so load() and loadFile() can log and leave in one statement.
bool HeadlessHttp::fail(const std::string& why) const {
    if (log_) log_->error("http: " + why);
    return false;
}

}  // namespace eng
