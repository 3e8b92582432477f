// Saved games written by earlier builds load to the state those builds loaded them to: the store
// fuzzer's seeds and a half-played game, each with the state report recorded when it was made
// (tests/fixtures/store-states).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScriptRunner.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::runScript;
using testing_support::TempDir;

const fs::path kSource = GHOSTROOM_SOURCE_DIR;

json recordedState(const std::string& name) {
    std::ifstream in(kSource / "tests/fixtures/store-states" / (name + ".json"));
    return json::parse(in, nullptr, false);
}

TEST(SavedGameStates, EachStoreLoadsToItsRecordedState) {
    const std::pair<const char*, fs::path> stores[] = {
        {"first-start-store", kSource / "fuzz/corpus/store/first-start-store.db"},
        {"played-store", kSource / "fuzz/corpus/store/played-store.db"},
        {"half-played-store", kSource / "tests/fixtures/half-played-store.db"},
    };
    for (const auto& [name, file] : stores) {
        SCOPED_TRACE(name);
        TempDir dir;
        fs::copy_file(file, dir.path() / "ghostroom.db");
        const json expected = recordedState(name);
        ASSERT_TRUE(expected.is_object());
        auto run = runScript("state\n", dir.str());
        ASSERT_EQ(run.exitCode, 0) << run.raw;
        ASSERT_EQ(run.answers.size(), 1u) << run.raw;
        EXPECT_EQ(run.answers[0]["state"], expected) << run.answers[0]["state"].dump();
    }
}

}  // namespace
