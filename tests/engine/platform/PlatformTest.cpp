// Device language names, the URL opener's guard and settings files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"

namespace {

TEST(Device, LocaleCodesBecomeEnglishLanguageNames) {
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
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x", "", "https://a b",
                            "https://x\"; rm -rf /", "market://details?id=x"})
        EXPECT_FALSE(urls.open(bad)) << bad;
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
    std::ofstream(file) << R"({"server": "https://b/", "extra": "x"})";
    EXPECT_TRUE(s.mergeFile(file.string(), log));
    EXPECT_EQ(s.string("server"), "https://b/");
    EXPECT_EQ(s.integer("retries"), 2);
    EXPECT_TRUE(s.flag("banner"));
    EXPECT_EQ(s.string("retries", "fallback"), "fallback");  // wrong type: the fallback
    std::ofstream(file) << "[1, 2]";
    EXPECT_FALSE(s.mergeFile(file.string(), log));
    EXPECT_FALSE(s.mergeFile("/nonexistent/settings.json", log));
    EXPECT_EQ(log.errorCount(), 2u);
    std::filesystem::remove(file);
}

}  // namespace
