// Values, saving and reloading of the key-value store.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/store/KeyValueStore.h"

namespace {

using eng::KeyValueStore;
using eng::StoredValue;
using eng::StoredValues;
using namespace store_test;

// Drives the key-value store through set, delete, save and reopen, and compares what it holds in
// memory with what reached the file. A fixture keeps one path, so a store opened on it again,
// after the first was destroyed at the end of a scope, sees just what was saved. StoreWriteTest
// adds a second, raw SQLite connection to that file, which notices commits, holds a lock against
// the store and installs a trigger that rejects a row. What save(), hasUnsavedChanges() and
// savingFails() report is then checked against the file.
class StoreTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueStore> open(const eng::StoreOptions& options = {}) {
        return KeyValueStore::open(path, log, options);
    }

    // Declared before `path`, which is built from it; members are initialised in this order and
    // the folder is removed last.
    TempDir dir;
    std::string path = dir.file("progress.db");
    QuietLog log;
};

struct RoundTripCase {
    std::string key;
    StoredValue value;
};

// Values at the edges of each type, then keys that would break if they were cut at a nul byte,
// pasted into SQL or taken for missing when empty. The explicit length 12 keeps the bytes after
// the nul, which a plain literal would lose.
std::vector<RoundTripCase> roundTripCases() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    return {
        {"int.zero", 0},
        {"int.negative", -42},
        {"int.max", INT_MAX},
        {"int.min", INT_MIN},
        {"float.tenth", 0.1f},
        {"float.third", 1.f / 3.f},
        {"float.negativeZero", -0.f},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.infinity", infinity},
        {"float.minusInfinity", -infinity},
        {"float.nan", nan},
        {"float.whole", 3.f},
        {"string.empty", std::string()},
        {"string.unicode", std::string("Schlüssel – 鍵 – مفتاح – 🗝️")},
        {"string.embeddedNul", std::string("before\0after", 12)},
        {"string.quotes", std::string("it's \"quoted\"; DROP TABLE kv; --")},
        {"string.long", std::string(200000, 'x')},
        {"string.notUtf8", std::string("\xff\xfe\x80", 3)},
        {"", std::string("the empty key")},
        {"钥匙/🗝️", 7},
        {std::string("key\0with nul", 12), 8},
        {"'; DELETE FROM kv; --", 9},
    };
}

TEST_F(StoreTest, EveryTypeOfValueSurvivesCloseAndReopen) {
    const auto cases = roundTripCases();
    {
        // The inner scope destroys this store before the next one opens the file, so the values
        // compared below come from disk and not from memory.
        auto store = open();
        for (const auto& c : cases) store->setValue(c.key, c.value);
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    ASSERT_TRUE(store->isPersistent());
    // Catches keys that were merged or dropped, such as "key\0with nul" being cut to "key".
    EXPECT_EQ(store->values().size(), cases.size());
    for (const auto& c : cases) {
        std::optional<StoredValue> loaded = store->value(c.key);
        ASSERT_TRUE(loaded.has_value()) << "key " << c.key;
        // Plain == would not do: NaN differs from itself, and -0.f equals 0.f, so a lost sign
        // would pass.
        EXPECT_TRUE(eng::sameValue(*loaded, c.value)) << "key " << c.key;
    }
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(StoreTest, TypedGettersReadTheirOwnTypeOnlyAndOtherwiseGiveTheDefault) {
    auto store = open();
    store->setInt("i", 7);
    store->setFloat("f", 2.5f);
    store->setString("s", "seven");

    struct Read {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults are -1, -1.5 and "none": any of them means "not this type".
    const Read reads[] = {
        {"i", 7, -1.5f, "none"},
        {"f", -1, 2.5f, "none"},
        {"s", -1, -1.5f, "seven"},
        {"missing", -1, -1.5f, "none"},
    };
    for (const Read& read : reads) {
        SCOPED_TRACE(read.key);
        EXPECT_EQ(store->getInt(read.key, -1), read.asInt);
        EXPECT_EQ(store->getFloat(read.key, -1.5f), read.asFloat);
        EXPECT_EQ(store->getString(read.key, "none"), read.asString);
    }
    // Without a default argument a missing key gives zero or an empty string, so hasKey() is
    // needed to tell it from a stored zero.
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getFloat("missing"), 0.f);
    EXPECT_EQ(store->getString("missing"), "");
    EXPECT_FALSE(store->hasKey("missing"));
    EXPECT_TRUE(store->hasKey("s"));
}

TEST_F(StoreTest, SettingAKeyReplacesItsTypeAlsoOnDisk) {
    {
        auto store = open();
        store->setInt("door", 1);
        ASSERT_TRUE(store->save());
        // The same key under another type. The int must be gone, so getInt() gives its default -1
        // and not the old 1, first in memory and then after reopening.
        store->setString("door", "open");
        EXPECT_EQ(store->getInt("door", -1), -1);
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    EXPECT_EQ(store->getString("door"), "open");
    EXPECT_EQ(store->getInt("door", -1), -1);
}

TEST_F(StoreTest, ChangesWithoutSaveAreGoneAfterReopen) {
    {
        auto store = open();
        store->setInt("saved", 1);
        ASSERT_TRUE(store->save());
        // Changes a key that is already on disk, while the next line adds a new one; the reopened
        // store must show 1 for the first and nothing for the second.
        store->setInt("saved", 2);
        store->setString("unsaved", "lost");
    }  // destroyed without save, as a kill would
    auto store = open();
    EXPECT_EQ(store->getInt("saved"), 1);
    EXPECT_FALSE(store->hasKey("unsaved"));
}

TEST_F(StoreTest, DeleteKeyReachesTheFileOnlyWithSave) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setInt("b", 2);
        ASSERT_TRUE(store->save());
        store->deleteKey("a");
        EXPECT_FALSE(store->hasKey("a"));
    }
    {
        auto store = open();
        // The store above was destroyed with its delete unsaved, so the row is still there.
        // Deleting it again, this time with a save, is what removes it.
        EXPECT_EQ(store->getInt("a"), 1) << "an unsaved delete must not reach the file";
        store->deleteKey("a");
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getInt("b"), 2);
}

TEST_F(StoreTest, DeleteAllReachesTheFileOnlyWithSaveAndKeepsLaterSets) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setInt("b", 2);
        ASSERT_TRUE(store->save());
        store->deleteAll();
        EXPECT_TRUE(store->values().empty());
    }
    {
        auto store = open();
        EXPECT_EQ(store->values().size(), 2u) << "an unsaved deleteAll must not reach the file";
        // The order matters: the clearing must apply before the two sets of the same save. Applied
        // after them it would take b and c away too, and skipped it would leave a.
        store->deleteAll();
        store->setInt("b", 3);  // set again after clearing, in the same save
        store->setInt("c", 4);
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    EXPECT_EQ(store->values(), (StoredValues{{"b", 3}, {"c", 4}}));
}

TEST_F(StoreTest, ReadCommittedShowsTheFileWhileValuesShowMemory) {
    // Saves two keys, then makes one unsaved change of each kind: a delete, a replacement and an
    // addition. The file must go on showing a = 1 and s = "saved" until the next save.
    auto store = open();
    store->setInt("a", 1);
    store->setString("s", "saved");
    ASSERT_TRUE(store->save());
    store->deleteKey("a");
    store->setString("s", "changed");
    store->setFloat("f", 0.5f);

    EXPECT_EQ(store->readCommitted(), (StoredValues{{"a", 1}, {"s", std::string("saved")}}));
    EXPECT_EQ(store->values(), (StoredValues{{"f", 0.5f}, {"s", std::string("changed")}}));
    ASSERT_TRUE(store->save());
    EXPECT_EQ(store->readCommitted(), store->values());
}

TEST_F(StoreTest, ReadCommittedSeesWritesFromOutside) {
    auto store = open();
    store->setInt("a", 1);
    ASSERT_TRUE(store->save());
    RawDb raw = openRaw(path);
    ASSERT_EQ(runSql(raw.get(), "UPDATE kv SET int_value = 5 WHERE key = 'a'"), SQLITE_OK);
    EXPECT_EQ(store->readCommitted(), (StoredValues{{"a", 5}}));
    // The row was changed to 5 behind the store's back. readCommitted() reads the file and sees
    // it; getInt() answers from memory and still gives 1.
    EXPECT_EQ(store->getInt("a"), 1);
}

class StoreWriteTest : public StoreTest {
protected:
    void SetUp() override {
        // A short wait for locks, in milliseconds, so the saves that are meant to be blocked give
        // up quickly.
        store = open({.busyTimeoutMs = 20});
        store->setInt("level", 1);
        ASSERT_TRUE(store->save());
        // Opened after the first save, so the table and its row exist, and the starting version is
        // read after it too, so that save does not count as a write.
        outside = openRaw(path);
        dataVersion = currentDataVersion();
    }
    // Changes whenever another connection commits to the file.
    std::string currentDataVersion() { return firstText(outside.get(), "PRAGMA data_version"); }
    // Must be asked on `outside`: the number has meaning only when compared on one connection, and
    // it does not move for that connection's own commits. The starting value is never renewed, so
    // once this is true it stays true for the rest of the test.
    bool fileWasWritten() { return currentDataVersion() != dataVersion; }

    std::unique_ptr<KeyValueStore> store;
    RawDb outside;
    std::string dataVersion;
};

TEST_F(StoreWriteTest, SaveWithoutChangesDoesNotWrite) {
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(fileWasWritten());

    // Neither call changes anything, so the store must not even count itself as changed, let alone
    // open a write.
    store->setInt("level", 1);      // the value it already has
    store->deleteKey("never-set");  // a key it never had
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(fileWasWritten());

    store->setInt("level", 2);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->save());
    EXPECT_TRUE(fileWasWritten());
}

TEST_F(StoreWriteTest, SavesInsideBatchesWriteOnceWhenTheLastBatchCloses) {
    int writes = 0;
    store->watchWrites({nullptr, [&](bool) { ++writes; }});
    {
        KeyValueStore::Batch outer(*store);
        store->setInt("level", 2);
        // Inside a batch save() only notes the request and returns true; whether the write works
        // is known when the outermost batch closes.
        EXPECT_TRUE(store->save());
        {
            KeyValueStore::Batch inner(*store);
            store->setInt("coins", 5);
            store->save();
        }
        EXPECT_FALSE(fileWasWritten()) << "an inner batch does not write";
        EXPECT_EQ(store->getInt("coins"), 5) << "memory changes at once";
    }
    // Two saves were asked, one in each batch, yet one write carries both level = 2 and coins = 5.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(store->readCommitted(), (StoredValues{{"coins", 5}, {"level", 2}}));

    {
        KeyValueStore::Batch unasked(*store);
        store->setInt("level", 3);
    }
    EXPECT_EQ(writes, 1) << "a batch writes only when a save was asked inside it";
    // The new level is kept in memory and waits for a later save; closing the batch does not drop
    // it.
    EXPECT_TRUE(store->hasUnsavedChanges());
}

TEST_F(StoreWriteTest, NegativeZeroIsAChangeFromZero) {
    store->setFloat("volume", 0.f);
    ASSERT_TRUE(store->save());
    // 0.f == -0.f is true, so a store that looked for changes with == would skip this save and
    // lose the sign.
    store->setFloat("volume", -0.f);
    EXPECT_TRUE(store->hasUnsavedChanges());
    ASSERT_TRUE(store->save());
    EXPECT_TRUE(std::signbit(std::get<float>(store->readCommitted().at("volume"))));
}

TEST_F(StoreWriteTest, SaveBlockedByALockFailsLogsOnceAndRetriesLater) {
    store->setInt("level", 2);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing a row, so the store
    // cannot write until this transaction ends.
    ASSERT_EQ(runSql(outside.get(), "BEGIN IMMEDIATE"), SQLITE_OK);
    const std::size_t errorsBefore = log.errorCount();

    EXPECT_FALSE(store->save());
    EXPECT_FALSE(store->save());
    EXPECT_EQ(log.errorCount(), errorsBefore + 1) << "the same failure is logged once";
    EXPECT_TRUE(loggedErrorMentioning(log, path));
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(store->getInt("level"), 2);

    // The transaction is empty, so COMMIT does no more than release the lock. The store then
    // writes the change it kept, without it being set again.
    ASSERT_EQ(runSql(outside.get(), "COMMIT"), SQLITE_OK);
    EXPECT_TRUE(store->save());
    EXPECT_EQ(store->readCommitted().at("level"), StoredValue(2));

    // After a success the same failure is news again.
    store->setInt("level", 3);
    ASSERT_EQ(runSql(outside.get(), "BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_FALSE(store->save());
    // One error for the two failures before the success and one for this failure after it: +2 in
    // all, from three failed saves.
    EXPECT_EQ(log.errorCount(), errorsBefore + 2);
    ASSERT_EQ(runSql(outside.get(), "ROLLBACK"), SQLITE_OK);
}

// How one save goes: written, blocked by another connection's lock, or asked inside a batch
// that closes while the lock is held.
enum class SaveGoes { Written, Blocked, BlockedWhenTheBatchCloses };

struct SavingFailsCase {
    const char* name;
    std::vector<std::pair<SaveGoes, bool>> saves;  // each save and savingFails() just after it
};

TEST_F(StoreWriteTest, SavingFailsFromAFailedSaveUntilOneIsWritten) {
    const SavingFailsCase cases[] = {
        {"a save that is written", {{SaveGoes::Written, false}}},
        {"a blocked save", {{SaveGoes::Blocked, true}}},
        {"blocked twice", {{SaveGoes::Blocked, true}, {SaveGoes::Blocked, true}}},
        {"blocked, then written", {{SaveGoes::Blocked, true}, {SaveGoes::Written, false}}},
        {"a batch that cannot write",
         {{SaveGoes::BlockedWhenTheBatchCloses, true}, {SaveGoes::Written, false}}},
    };
    // Starts at the level saved in SetUp and goes up before each save (2, 3, 4, ...). A repeated
    // value would be no change, and a save without changes writes nothing.
    int level = 1;
    for (const SavingFailsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(store->savingFails()) << "the case starts after a save that was written";
        for (const auto& [goes, failsAfter] : c.saves) {
            store->setInt("level", ++level);
            const bool blocked = goes != SaveGoes::Written;
            if (blocked) {
                ASSERT_EQ(runSql(outside.get(), "BEGIN IMMEDIATE"), SQLITE_OK);
            }
            if (goes == SaveGoes::BlockedWhenTheBatchCloses) {
                // The batch closes at the end of this block, before the ROLLBACK below, so its
                // write runs into the lock that is still held.
                KeyValueStore::Batch batch(*store);
                EXPECT_TRUE(store->save());
                EXPECT_FALSE(store->savingFails()) << "nothing is written before the batch closes";
            } else {
                EXPECT_EQ(store->save(), !blocked);
            }
            // The lock is released before savingFails() is asked: a free file alone does not end
            // the failing state, only a save that was written does.
            if (blocked) {
                ASSERT_EQ(runSql(outside.get(), "ROLLBACK"), SQLITE_OK);
            }
            EXPECT_EQ(store->savingFails(), failsAfter);
        }
        // Reached with a failure by the cases that end on a blocked save. The lock is gone and the
        // change still pending, so this save writes it and clears the state.
        if (store->savingFails()) {
            ASSERT_TRUE(store->save()) << "the next case starts after a save that was written";
        }
    }
}

TEST_F(StoreWriteTest, SaveThatFailsHalfwayWritesNothingAndKeepsItsChanges) {
    // A trigger that rejects one key makes the save fail after earlier rows were written.
    ASSERT_EQ(runSql(outside.get(),
                     "CREATE TRIGGER reject BEFORE INSERT ON kv WHEN NEW.key = 'm-poison' "
                     "BEGIN SELECT RAISE(ABORT, 'rejected'); END"),
              SQLITE_OK);
    // Adds the clearing of the old rows to the save that will fail, so the test also shows that
    // the delete of "level" is undone with the rest.
    store->deleteAll();
    store->setInt("a-first", 1);
    store->setInt("m-poison", 2);
    store->setInt("z-last", 3);

    EXPECT_FALSE(store->save());
    EXPECT_EQ(store->readCommitted(), (StoredValues{{"level", 1}})) << "the file keeps the old save whole";
    EXPECT_TRUE(store->hasUnsavedChanges());

    ASSERT_EQ(runSql(outside.get(), "DROP TRIGGER reject"), SQLITE_OK);
    // The same pending changes, not set again, now go in whole, including the key that was
    // rejected.
    EXPECT_TRUE(store->save());
    EXPECT_EQ(store->readCommitted(), (StoredValues{{"a-first", 1}, {"m-poison", 2}, {"z-last", 3}}));
}

}  // namespace
