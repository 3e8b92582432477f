// Reading what comes from outside the game (command-line files, test fixtures, typed text): files
// of a bounded size that must be plain files, JSON of a bounded nesting depth and text cut to a
// size, so no input can make the game read without end or parse itself out of stack.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Deeper JSON than this is refused before it is parsed: parsing, copying and printing a
/// document recurse once per level.
inline constexpr int kMaxJsonDepth = 64;

/// The bytes of a regular file of at most `maxBytes`, or nullopt with `error` saying why not
/// (missing, a folder or a device, unreadable, too large).
std::optional<std::string> readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error);

/// The deepest nesting of arrays and objects in JSON text (brackets inside strings do not count).
int jsonNestingDepth(std::string_view text);

/// JSON text parsed, or a discarded value with `error` saying why when it is malformed or nested
/// deeper than `maxDepth`.
nlohmann::json parseBoundedJson(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);

/// At most `maxBytes` of UTF-8 `text`, cut before a character rather than inside one (typed or
/// pasted text kept to a size).
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace eng
