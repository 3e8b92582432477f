// Device language names, the URL opener's guard, settings files, the text entry and the
// storage keeping's asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/StoragePersistence.h"
#include "engine/platform/TextEntry.h"
#include "engine/platform/UrlOpener.h"

namespace {

// Small platform services are checked through tables of cases and through recording objects, which
// keep what was asked of them until a take call hands it over and empties the record. Clipboard
// and storage answers are never given inside the asking call but wait for a later poll, so the
// tests look both before and after it. Text edits count only between the begin and end of a field.
// The settings test works on a real file in the temporary directory and removes it afterwards.
TEST(Device, LocaleCodesBecomeEnglishLanguageNames) {
    // Case does not matter and both - and _ separate the parts. For Chinese a script goes before a
    // region: HK alone means traditional, but zh_Hans_HK is simplified, as is a bare zh.
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "Japanese"},
        {"ja-JP", "Japanese"},
        {"zh-CN", "ChineseSimplified"},
        {"zh_Hans_HK", "ChineseSimplified"},
        {"zh-TW", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh-HK", "ChineseTraditional"},
        {"zh", "ChineseSimplified"},
        {"ko-KR", "Korean"},
        {"nl", "Dutch"},
        {"pt-BR", "Portuguese"},
        {"AR", "Arabic"},
        {"en_US", "English"},
        {"", "Unknown"},
        {"xx", "Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(eng::languageNameForLocale(code), name) << code;
}

TEST(UrlOpener, OpensOnlyWebAddressesAndRecordsThem) {
    eng::RecordingUrlOpener urls;
    EXPECT_TRUE(urls.open("https://example.com/privacy"));
    EXPECT_TRUE(urls.open("http://example.com/a?b=c"));
    // An accepted scheme is not enough: an https address holding a space or a quote is refused as
    // well.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "", "https://a b",
                            "https://x\"; rm -rf /", "market://details?id=x"})
        EXPECT_FALSE(urls.open(bad)) << bad;
    // Refused addresses leave no trace in the record; the accepted ones stand in the order they
    // were opened.
    EXPECT_EQ(urls.takeOpened(),
              (std::vector<std::string>{"https://example.com/privacy", "http://example.com/a?b=c"}));
    EXPECT_TRUE(urls.takeOpened().empty());
}

TEST(Settings, AFileOverridesKeyByKey) {
    auto file = std::filesystem::temp_directory_path() / "ghostroom-settings-test.json";
    eng::Log log;
    log.setEcho(false);
    eng::Settings s;
    s.merge({{"server", "https://a/"}, {"retries", 2}, {"banner", true}});
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before mergeFile reads it.
    std::ofstream(file) << R"({"server": "https://b/", "extra": "x"})";
    EXPECT_TRUE(s.mergeFile(file.string(), log));
    EXPECT_EQ(s.string("server"), "https://b/");
    // The file does not name this key, so the value merged earlier stays.
    EXPECT_EQ(s.integer("retries"), 2);
    EXPECT_TRUE(s.flag("banner"));
    EXPECT_EQ(s.string("retries", "fallback"), "fallback");  // wrong type: the fallback
    // Valid JSON, but an array has no keys to merge, so it is refused.
    std::ofstream(file) << "[1, 2]";
    EXPECT_FALSE(s.mergeFile(file.string(), log));
    EXPECT_FALSE(s.mergeFile("/nonexistent/settings.json", log));
    // One error each for the array and the missing file; the merge that worked logged none.
    EXPECT_EQ(log.errorCount(), 2u);
    std::filesystem::remove(file);
}

TEST(TextEntry, TakesTextOnlyWhileAFieldDoesAndInTheOrderTyped) {
    eng::RecordingTextEntry entry;
    entry.type("lost");
    entry.erase();
    entry.submit();
    EXPECT_TRUE(entry.takeEdits().empty()) << "kept edits while no field took text";

    entry.begin({10, 20, 300, 80}, "");
    EXPECT_TRUE(entry.active());
    EXPECT_EQ(entry.fieldBox(), (eng::Rect{10, 20, 300, 80}));
    entry.type("AB");
    // Empty text makes no edit, so the five calls since begin leave four edits.
    entry.type("");
    entry.erase();
    entry.replace("XYZ");
    entry.submit();
    const std::vector<eng::TextEdit> edits = entry.takeEdits();
    using Kind = eng::TextEdit::Kind;
    ASSERT_EQ(edits.size(), 4u);
    EXPECT_EQ(edits[0].kind, Kind::Type);
    EXPECT_EQ(edits[0].text, "AB");
    EXPECT_EQ(edits[1].kind, Kind::Erase);
    EXPECT_EQ(edits[2].kind, Kind::Replace);
    EXPECT_EQ(edits[2].text, "XYZ");
    EXPECT_EQ(edits[3].kind, Kind::Submit);

    // Ending the field discards edits nobody has taken yet, so they cannot turn up in the next
    // field.
    entry.type("dropped");
    entry.end();
    EXPECT_FALSE(entry.active());
    EXPECT_TRUE(entry.takeEdits().empty()) << "edits outlived their field";
}

TEST(TextEntry, ClipboardAnswersWaitForTheNextPollAndPastesAreCapped) {
    eng::RecordingTextEntry entry;
    std::vector<std::string> heard;
    entry.copy("3ABC-DEFG", [&](bool copied) { heard.push_back(copied ? "copied" : "refused"); });
    EXPECT_TRUE(heard.empty()) << "answered before the frame";
    entry.poll();
    EXPECT_EQ(heard, std::vector<std::string>{"copied"});
    EXPECT_EQ(entry.takeCopied(), std::vector<std::string>{"3ABC-DEFG"});

    struct Case {
        const char* name;
        std::optional<std::string> clipboard;
        std::optional<std::string> pasted;
    };
    const std::string huge(eng::TextEntry::kMaxEditBytes + 10, 'A');
    // An empty clipboard text is reported like no text at all, and a text ten bytes over the limit
    // is cut to its first kMaxEditBytes bytes.
    const Case cases[] = {
        {"a code", "3ABC", "3ABC"},
        {"nothing", std::nullopt, std::nullopt},
        {"an empty text", "", std::nullopt},
        {"more than an edit holds", huge, huge.substr(0, eng::TextEntry::kMaxEditBytes)},
    };
    for (const Case& c : cases) {
        entry.setClipboard(c.clipboard);
        // The outer optional tells whether the callback ran, the inner one what it was given. A
        // single level could not tell "no answer yet" from "nothing to paste".
        std::optional<std::optional<std::string>> got;
        entry.paste([&](std::optional<std::string> text) { got = text; });
        EXPECT_FALSE(got) << c.name;
        entry.poll();
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(*got, c.pasted) << c.name;
    }

    entry.begin({}, "");
    entry.setClipboard("3ABC");
    // Unlike paste(), the key has no callback: the text arrives as an edit of the open field, once
    // poll has run.
    entry.pasteKey();
    entry.poll();
    const std::vector<eng::TextEdit> edits = entry.takeEdits();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].text, "3ABC") << "the paste key types the clipboard";
}

TEST(StoragePersistence, OneAskIsOutAtATimeAndItsAnswerComesInTheNextPoll) {
    eng::RecordingStoragePersistence keeping;
    std::vector<bool> answers;
    EXPECT_FALSE(keeping.reply(true)) << "answered an ask nobody made";
    keeping.ask([&](bool kept) { answers.push_back(kept); });
    // Ignored, because the first ask is still out. Were it answered, its callback would add a
    // false to the answers compared below.
    keeping.ask([&](bool) { answers.push_back(false); });
    EXPECT_EQ(keeping.asks(), 1);
    EXPECT_TRUE(keeping.asking());
    // Without a reply there is nothing to deliver, and the ask stays out.
    keeping.poll();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(keeping.reply(true));
    EXPECT_TRUE(answers.empty()) << "answered before the frame";
    keeping.poll();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(keeping.asking());

    eng::DiskStoragePersistence disk;
    // This kind does not count the ask and does not call back, so the answers still hold only the
    // one from above.
    disk.ask([&](bool) { answers.push_back(false); });
    disk.poll();
    EXPECT_EQ(disk.asks(), 0);
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
