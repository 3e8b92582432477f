// The offline HTTP client for tests and the headless automation harness: no network, answers
// come from a table of canned responses.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/Http.h"

namespace eng {

/// Records the latest URLs asked for and answers from canned responses; any other URL fails with
/// "offline". Like the real client, answers arrive from poll(), never inside get().
class HeadlessHttp final : public Http {
public:
    /// `log`, when given, gets the errors of load() and loadFile() and must outlive the client.
    explicit HeadlessHttp(Log* log = nullptr) : log_(log) {}

    /// Answers later requests for `url` with `response`, as given.
    void respond(const std::string& url, HttpResponse response);

    /// Adds canned answers from a JSON object {"url": {"status": 200, "body": "...", "bodyFile":
    /// "path"}}. "status" defaults to 200; a 2xx status is a success, any other fails with
    /// "HTTP <status>"; an optional "error" makes the answer a failure with that text (e.g.
    /// "timeout"). "bodyFile" is read as bytes, relative to `baseDir`. Adds nothing and returns
    /// false when any entry is malformed or a body file cannot be read.
    bool load(const nlohmann::json& table, const std::filesystem::path& baseDir = {});
    /// load() from a JSON file; body files are relative to the file's folder.
    bool loadFile(const std::filesystem::path& file);

    using Http::get;
    void get(const std::string& url, HttpCallback done, std::size_t maxBodyBytes) override;
    void poll() override;
    bool needsPolling() const override { return !answers_.empty(); }
    std::vector<std::string> requested() const override { return requested_.list(); }

private:
    HttpResponse answerFor(const std::string& url) const;
    bool fail(const std::string& why) const;

    Log* log_;
    std::map<std::string, HttpResponse> canned_;
    RecentUrls requested_;
    MainThreadQueue answers_;
};

}  // namespace eng
