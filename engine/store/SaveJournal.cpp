/*
 * Turns each save into two lines of JSON, through a pair of callbacks that share one append-mode
 * file. The file stays open until the last copy of either callback is gone.
 */
#include "engine/store/SaveJournal.h"

#include <cstdio>
#include <memory>
#include <variant>

namespace eng {

nlohmann::json journalLine(const PendingChanges& changes) {
    nlohmann::json set = nlohmann::json::object();
    nlohmann::json deleted = nlohmann::json::array();
    for (const auto& [key, value] : changes.entries) {
        if (!value) {
            deleted.push_back(key);
            continue;
        }
        const std::string& name = key;  // older clang cannot capture a structured binding
        std::visit([&set, &name](const auto& v) { set[name] = v; }, *value);
    }
    return {{"writing", {{"clearAll", changes.clearAll}, {"set", set}, {"delete", deleted}}}};
}

WriteWatcher journalWrites(const std::string& path, Log& log) {
    // A shared_ptr given its own deleter calls it even for a null pointer, and fclose must not
    // receive one.
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "a"), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    if (!file) {
        log.error("save journal: cannot open " + path);
        return {};
    }
    auto append = [file](const nlohmann::json& line) {
        std::fputs((line.dump() + "\n").c_str(), file.get());
        // Without this the line could wait in the C library's buffer and vanish with a killed
        // process.
        std::fflush(file.get());
    };
    return {[append](const PendingChanges& changes) { append(journalLine(changes)); },
            [append](bool committed) {
                append({{"wrote", committed}});
            }};
}

}  // namespace eng
