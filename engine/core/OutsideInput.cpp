/*
 * Puts a limit on foreign data before the costly step: a file's type and size are checked before
 * it is opened, and the nesting of JSON is counted before the parser runs. Failures come back as
 * an empty or discarded result with the reason in `error`, which is left untouched on success.
 */
#include "engine/core/OutsideInput.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/OpenFile.h"

namespace eng {

std::optional<std::string> readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error) {
    std::error_code ec;
    // status() follows symbolic links, so a link to a regular file is accepted.
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a plain file";
        return std::nullopt;
    }
    // A failure to get the size is not final: the read below is then bounded by maxBytes alone.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    const OpenFile in = openToRead(file.c_str());
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    // One byte more than expected tells a file that grew past the limit from one that did not.
    const std::size_t expected = ec ? maxBytes : static_cast<std::size_t>(size);
    std::string bytes(expected + 1, '\0');
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in.get());
    if (std::ferror(in.get())) {
        error = "cannot be read";
        return std::nullopt;
    }
    // With a size of 10 and a limit of 100 the buffer holds 11 bytes, and filling it means the
    // file grew. A file that shrank passes, cut to what was read by the resize below.
    if (got > expected) {
        error =
            got > maxBytes ? "larger than " + std::to_string(maxBytes) + " bytes" : "grew while it was read";
        return std::nullopt;
    }
    bytes.resize(got);
    return bytes;
}

int jsonNestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json parseBoundedJson(std::string_view text, std::string& error, int maxDepth) {
    if (jsonNestingDepth(text) > maxDepth) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // The arguments mean no callback and no exceptions, so malformed text yields a discarded value
    // that callers must test for.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) error = "not valid JSON";
    return parsed;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Steps back while the first byte left out is a continuation byte: 61 C3 A9 cut at 2 drops to
    // 1 and keeps only the "a". The view returned points into the caller's text.
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace eng
