// The store in the browser: one entry of the page's local storage holds the whole store as
// JSON. Writing the entry is one synchronous, all-or-nothing call, so a save has reached the
// browser's storage when write() returns and a reload or a closed tab finds either the old
// or the new save, never a mix. Floats are kept as their bits, so every value comes back as
// it was set (NaN and -0.0 included).
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/BitCast.h"
#include "engine/store/StoreDatabase.h"

namespace eng {

namespace {

constexpr const char* kKeyPrefix = "ghostroom-store:";

// The bodies of EM_JS are JavaScript, not C++.
// clang-format off
// The entry's text, or null when it is absent; sets *failed when storage cannot be used.
EM_JS(char*, browser_storage_read, (const char* key, int* failed), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null) return 0;
        var size = lengthBytesUTF8(text) + 1;
        var out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        HEAP32[failed >> 2] = 1;
        return 0;
    }
});

// Writes (or, for a null text, removes) the entry; an empty string on success, else why not.
EM_JS(char*, browser_storage_write, (const char* key, const char* text), {
    try {
        if (text)
            window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        else
            window.localStorage.removeItem(UTF8ToString(key));
        return 0;
    } catch (e) {
        var why = String(e && e.name ? e.name + ": " + e.message : e);
        var size = lengthBytesUTF8(why) + 1;
        var out = _malloc(size);
        stringToUTF8(why, out, size);
        return out;
    }
});
// clang-format on

std::string storageKey(const std::string& path) {
    return kKeyPrefix + path;
}

struct ReadEntry {
    bool storageUsable = true;
    bool present = false;
    std::string text;
};

ReadEntry readEntry(const std::string& key) {
    ReadEntry entry;
    int failed = 0;
    char* text = browser_storage_read(key.c_str(), &failed);
    entry.storageUsable = failed == 0;
    if (text) {
        entry.present = true;
        entry.text = text;
        std::free(text);
    }
    return entry;
}

/// Empty on success, else the browser's reason.
std::string writeEntry(const std::string& key, const std::string* text) {
    char* why = browser_storage_write(key.c_str(), text ? text->c_str() : nullptr);
    if (!why) return "";
    std::string reason = why;
    std::free(why);
    return reason.empty() ? "the browser refused the write" : reason;
}

nlohmann::json toJson(const StoredValue& value) {
    if (const int* i = std::get_if<int>(&value)) return nlohmann::json::array({"i", *i});
    if (const float* f = std::get_if<float>(&value))
        return nlohmann::json::array({"f", bitCast<std::uint32_t>(*f)});
    return nlohmann::json::array({"s", std::get<std::string>(value)});
}

std::optional<StoredValue> fromJson(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) return std::nullopt;
    const std::string& type = entry[0].get_ref<const std::string&>();
    const nlohmann::json& v = entry[1];
    if (type == "i" && v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return StoredValue(static_cast<int>(n));
    }
    if (type == "f" && v.is_number_unsigned() && v.get<std::uint64_t>() <= UINT32_MAX)
        return StoredValue(bitCast<float>(static_cast<std::uint32_t>(v.get<std::uint64_t>())));
    if (type == "s" && v.is_string()) return StoredValue(v.get<std::string>());
    return std::nullopt;
}

std::string serialise(const StoredValues& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) entries[key] = toJson(value);
    return nlohmann::json{{"format", StoreDatabase::kFormatVersion}, {"values", entries}}.dump();
}

/// Parses a stored entry; a failure names what is wrong and whether the entry is to blame.
std::optional<OpenFailure> parse(const std::string& text, StoredValues& values, std::size_t& skipped) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return OpenFailure{"the store is damaged (not JSON)", true};
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer())
        return OpenFailure{"the store is damaged (no format)", true};
    if (format->get<long long>() > StoreDatabase::kFormatVersion)
        return OpenFailure{"the store was written by a newer version of the game", false};
    auto entries = doc.find("values");
    if (entries == doc.end() || !entries->is_object())
        return OpenFailure{"the store is damaged (no values)", true};
    for (const auto& [key, entry] : entries->items()) {
        if (auto value = fromJson(entry))
            values.insert_or_assign(key, *value);
        else
            ++skipped;
    }
    return std::nullopt;
}

}  // namespace

OpenResult StoreDatabase::open(const std::string& path, int /*busyTimeoutMs*/) {
    OpenResult result;
    std::string key = storageKey(path);
    ReadEntry entry = readEntry(key);
    if (!entry.storageUsable) {
        result.failure = OpenFailure{"the browser's storage cannot be used", false};
        return result;
    }
    if (entry.present) {
        if (auto failure = parse(entry.text, result.values, result.skippedRows)) {
            result.values.clear();
            result.failure = failure;
            return result;
        }
    }
    result.database.reset(new StoreDatabase());
    result.database->key_ = key;
    result.database->committed_ = result.values;
    return result;
}

StoreDatabase::~StoreDatabase() = default;

StoreStatus StoreDatabase::write(const PendingChanges& changes) {
    StoredValues next = changes.clearAll ? StoredValues{} : committed_;
    for (const auto& [key, value] : changes.entries) {
        if (value)
            next.insert_or_assign(key, *value);
        else
            next.erase(key);
    }
    std::string text = serialise(next);
    if (std::string why = writeEntry(key_, &text); !why.empty()) return {false, why};
    committed_ = std::move(next);
    return {};
}

StoreStatus StoreDatabase::readAll(StoredValues& values, std::size_t& skippedRows) const {
    ReadEntry entry = readEntry(key_);
    if (!entry.storageUsable) return {false, "the browser's storage cannot be used"};
    if (!entry.present) return {};
    if (auto failure = parse(entry.text, values, skippedRows)) return {false, failure->reason};
    return {};
}

MovedAside StoreDatabase::moveAside(const std::string& path, std::chrono::system_clock::time_point now) {
    MovedAside moved;
    std::string key = storageKey(path);
    ReadEntry entry = readEntry(key);
    if (!entry.storageUsable || !entry.present) {
        moved.error = "the entry cannot be read";
        return moved;
    }
    std::string base = path + ".broken-" + utcTimestamp(now);
    std::string target = base;
    for (int n = 2; readEntry(storageKey(target)).present; ++n) target = base + "-" + std::to_string(n);
    if (std::string why = writeEntry(storageKey(target), &entry.text); !why.empty()) {
        moved.error = why;
        return moved;
    }
    if (std::string why = writeEntry(key, nullptr); !why.empty()) {
        moved.error = why;
        return moved;
    }
    moved.ok = true;
    moved.newPath = target;
    return moved;
}

}  // namespace eng
