// The record of saves a crash test relies on: each save is announced before any of it reaches
// the file and its outcome after, so a killed game's file holds either the save before the
// last announcement or the announced one.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveJournal.h"

namespace {

using eng::KeyValueStore;
using eng::StoredValue;
using eng::StoredValues;
using namespace store_test;

// Checks the callbacks that the store runs around each write, and the journal built on them. One
// test installs its own watcher and reads the file from inside both callbacks; the other installs
// journalWrites() and compares every recorded line with the expected list. Both install the
// watcher after a first save, so that save leaves no trace in the results. A line that is not
// whole JSON makes the parser throw, which fails the test.
std::vector<nlohmann::json> linesOf(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class SaveJournalTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("progress.db");
    std::string journal = dir.file("saves.jsonl");
    QuietLog log;
    // Declared last because it uses `path` and `log`; it is also destroyed first, while both still
    // exist.
    std::unique_ptr<KeyValueStore> store = KeyValueStore::open(path, log, {.busyTimeoutMs = 20});
};

TEST_F(SaveJournalTest, TheWatcherSeesTheFileBeforeAndAfterEachWrite) {
    store->setInt("level", 1);
    ASSERT_TRUE(store->save());
    std::vector<StoredValues> before, after;
    // Both callbacks read the file rather than memory, which already holds level 2 in each of
    // them. The first must still find 1, the second 2.
    eng::WriteWatcher watcher{[&](const eng::PendingChanges&) { before.push_back(store->readCommitted()); },
                              [&](bool) { after.push_back(store->readCommitted()); }};
    store->watchWrites(watcher);

    store->setInt("level", 2);
    ASSERT_TRUE(store->save());

    EXPECT_EQ(before, (std::vector<StoredValues>{{{"level", 1}}}));
    EXPECT_EQ(after, (std::vector<StoredValues>{{{"level", 2}}}));
}

TEST_F(SaveJournalTest, RecordsEachSaveWithItsOutcomeAndNothingForSavesWithoutChanges) {
    store->setInt("gone", 1);
    ASSERT_TRUE(store->save());
    store->watchWrites(eng::journalWrites(journal, log));

    store->setInt("level", 2);
    // 0.5 is exact as a float and as a double, so the number parsed from the journal can be
    // compared with ==.
    store->setFloat("volume", 0.5f);
    store->setString("name", "crystal");
    store->deleteKey("gone");
    ASSERT_TRUE(store->save());
    ASSERT_TRUE(store->save());  // nothing new: no write, no line

    RawDb outside = openRaw(path);
    ASSERT_EQ(runSql(outside.get(), "BEGIN IMMEDIATE"), SQLITE_OK);
    store->setInt("level", 3);
    EXPECT_FALSE(store->save());
    ASSERT_EQ(runSql(outside.get(), "ROLLBACK"), SQLITE_OK);
    // The failed level=3 is still pending here. Clearing drops it, so the last record has an empty
    // "set", and names no single key under "delete".
    store->deleteAll();
    ASSERT_TRUE(store->save());

    using nlohmann::json;
    // Empty braces would not make an empty array, so the type is spelled out.
    const json noneDeleted = json::array();
    const std::vector<json> expected = {
        {{"writing",
          {{"clearAll", false},
           {"set", {{"level", 2}, {"name", "crystal"}, {"volume", 0.5}}},
           {"delete", {"gone"}}}}},
        {{"wrote", true}},
        {{"writing", {{"clearAll", false}, {"set", {{"level", 3}}}, {"delete", noneDeleted}}}},
        {{"wrote", false}},
        {{"writing", {{"clearAll", true}, {"set", json::object()}, {"delete", noneDeleted}}}},
        {{"wrote", true}},
    };
    EXPECT_EQ(linesOf(journal), expected);
}

}  // namespace
