// Outside text in the log, and the bounds on reading outside files and JSON.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OutsideInput.h"

namespace eng {
namespace {

TEST(EscapeForLog, ControlCharactersAndBrokenUtf8BecomeEscapes) {
    struct Case {
        const char* name;
        std::string text;
        std::string logged;
    };
    // The default limit is 200 bytes of input. With 199 letters before two three-byte characters,
    // the first of these would end at byte 202, so the cut falls at 199 and reports 6 more bytes.
    // The C1 case is well-formed UTF-8 but stands for a control character, so it is escaped too.
    const Case cases[] = {
        {"plain text", "Line Banner 1", "Line Banner 1"},
        {"a forged log line", "0\n[error] forged", "0\\n[error] forged"},
        {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
        {"terminal escape", "\x1b[2J\x1b]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"a NUL byte", std::string("a\0b", 3), "a\\x00b"},
        {"delete", "a\x7f", "a\\x7F"},
        {"a backslash stays readable", "C:\\dir", "C:\\\\dir"},
        {"Japanese and Arabic pass", "日本語 العربية", "日本語 العربية"},
        {"a four-byte character passes", "\xF0\x9F\x91\xBB", "\xF0\x9F\x91\xBB"},
        {"a C1 control (CSI)",
         "\xC2\x9B"
         "2J",
         "\\xC2\\x9B2J"},
        {"a stray continuation byte", "a\x80z", "a\\x80z"},
        {"a sequence cut short", "a\xE6\x97", "a\\xE6\\x97"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"Latin-1, not UTF-8", "caf\xE9", "caf\\xE9"},
        {"long text is cut", std::string(300, 'a'), std::string(200, 'a') + "...(100 more bytes)"},
        {"the cut keeps characters whole", std::string(199, 'a') + "日本",
         std::string(199, 'a') + "...(6 more bytes)"},
        {"exactly the limit is whole", std::string(200, 'b'), std::string(200, 'b')},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapeForLog(c.text), c.logged);
    }
}

TEST(EscapeForLog, NothingLoggedFromOutsideCanEndALine) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    // The doubled text is 512 bytes, so the limit of 1024 keeps all of it in the check. In
    // ascending order no lead byte is followed by a continuation byte, and at the join 0xFF meets
    // 0x00, so no valid multi-byte character forms.
    const std::string logged = escapeForLog(everyByte + everyByte, 1024);
    for (char c : logged) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << int(byte);
        EXPECT_LT(byte, 0x80) << "every byte of 0x80 and above is unpaired here, so escaped";
    }
}

TEST(JsonNesting, CountsBracketsOutsideStringsOnly) {
    struct Case {
        const char* text;
        int depth;
    };
    // The depth is the most brackets open at once, with braces and square brackets counted alike.
    // In the third case {, [, { and [ are open together, which gives 4. An escaped quote keeps a
    // string open, while an escaped backslash leaves the next quote free to close it. Closing
    // brackets with nothing open do not take the count below 0.
    const Case cases[] = {
        {"1", 0},
        {"{}", 1},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"({"a": "[[[[[[["})", 1},
        {R"({"a": "\"[[[", "b": [[]]})", 3},
        {R"({"a": "\\", "b": [[]]})", 3},
        {"[[[]][[]]]", 3},
        {"]]]]", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(jsonNestingDepth(c.text), c.depth) << c.text;
}

TEST(JsonNesting, DeepDocumentsAreRefusedBeforeTheyAreParsed) {
    struct Case {
        std::size_t depth;
        bool parsed;
    };
    // 64 levels are the most accepted and 65 the first refused. The depth of 200000 shows that the
    // refusal does not itself depend on descending into the document.
    for (const Case c : {Case{1, true}, Case{64, true}, Case{65, false}, Case{200000, false}}) {
        SCOPED_TRACE(c.depth);
        std::string error;
        const auto json = parseBoundedJson(std::string(c.depth, '[') + std::string(c.depth, ']'), error);
        // A refusal comes back as a discarded value with a message, and a success leaves the
        // message empty, so both signs are checked against each other.
        EXPECT_EQ(!json.is_discarded(), c.parsed);
        EXPECT_EQ(error.empty(), c.parsed) << error;
    }
    std::string error;
    // This text is shallow enough to pass the depth check and is cut short, so it reaches the
    // parser and gets the parser's kind of refusal.
    EXPECT_TRUE(parseBoundedJson("{\"a\": ", error).is_discarded());
    EXPECT_EQ(error, "not valid JSON");
}

TEST(Utf8Prefix, CutsTypedTextToASizeBeforeACharacterNeverInsideOne) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string kept;
    };
    // The limit is in bytes: the two CJK characters take six, so a limit of 5 keeps only the first
    // three.
    const Case cases[] = {
        {"ABCD", 10, "ABCD"},
        {"ABCD", 4, "ABCD"},
        {"ABCD", 2, "AB"},
        {"ABCD", 0, ""},
        {"A\u00E9", 2, "A"},            // two-byte e acute: not half of it
        {"\u65E5\u672C", 5, "\u65E5"},  // three-byte CJK
        {"\xF0\x9F\x91\xBB!", 3, ""},   // a four-byte character cut anywhere in it
        {"\xF0\x9F\x91\xBB!", 4, "\xF0\x9F\x91\xBB"},
        {"\x80\x80\x80", 2, ""},  // stray continuation bytes are dropped, not kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8Prefix(c.text, c.maxBytes), c.kept) << c.text << " " << c.maxBytes;
}

TEST(BoundedFile, OnlyPlainFilesWithinTheLimitAreRead) {
    // The process number in the name keeps test runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("ghostroom-bounded-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the ten bytes are in the file
    // before it is read.
    std::ofstream(folder / "ten") << "0123456789";
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::size_t limit;
        std::string error;  // empty: read
    };
    // The limit is inclusive: ten bytes pass at 10 and fail at 9. The folder and the device are
    // refused for what they are, before size matters; /dev/zero would otherwise supply bytes
    // without end.
    const Case cases[] = {
        {"within", folder / "ten", 10, ""},
        {"one byte over", folder / "ten", 9, "larger than 9 bytes"},
        {"missing", folder / "missing", 10, "no such file"},
        {"a folder", folder, 10, "not a plain file"},
        {"a device without end", "/dev/zero", 10, "not a plain file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto bytes = readBoundedFile(c.file, c.limit, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(bytes.has_value(), c.error.empty());
        // On a refusal there must be no bytes at all, not the part that fits within the limit.
        EXPECT_EQ(bytes.value_or(""), c.error.empty() ? "0123456789" : "");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace eng
