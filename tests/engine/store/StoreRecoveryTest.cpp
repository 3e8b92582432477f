// What the store does with files it cannot use: damaged ones are moved aside and kept, and
// when nothing can be written it runs in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreFiles.h"

namespace {

using eng::KeyValueStore;
using eng::StoredValues;
using namespace store_test;

// Puts something unusable where the store's file belongs, opens the store there and checks what
// becomes of both. The damage is done and its bytes are read before the opening, because opening
// moves the entry away. brokenMainFiles() then finds it under its .broken- name, and a save into
// the new file shows that the store works again. Files of a newer format and places that cannot be
// written take the other path: nothing is moved, the store runs in memory and save() reports
// failure. Names are built from this constant, so the searches in the folder depend on it.
const char* const kStoreName = "progress.db";

// Writes a real store with enough values to span many pages.
void writeHealthyStore(const std::string& path) {
    QuietLog log;
    auto store = KeyValueStore::open(path, log);
    // 400 texts of 300 bytes make 120,000 bytes, which is more than 29 pages of 4096, so there is
    // plenty to cut off or overwrite.
    for (int i = 0; i < 400; ++i)
        store->setString("note." + std::to_string(i), std::string(300, 'a' + i % 26));
    store->save();
}

void writeDatabase(const std::string& path, const char* sql) {
    RawDb db = openRaw(path);
    runSql(db.get(), sql);
}

// Commits `sql` into the -wal and leaves it there, as a game killed after a save would.
void writeIntoWal(const std::string& path, const char* sql) {
    RawDb db = openRaw(path);
    // Closing the last connection normally copies the -wal into the database and deletes it. This
    // switch turns that off for the connection, so the file is still there after `db` is gone.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    ASSERT_EQ(runSql(db.get(), sql), SQLITE_OK);
    // Makes sure that the commit really went to the -wal; otherwise the case would test nothing
    // beyond a damaged main file.
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
}

// Replaces 4096 bytes with noise and keeps the file's length. Pages count from 0 here: page 2
// covers bytes 8192 to 12287, which leaves the header on page 0 intact. The file must reach that
// far, since replace() throws for a start past the end.
void overwritePage(const std::string& path, int page) {
    std::string bytes = readBytes(path);
    std::string noise = randomBytes(4096, 11);
    bytes.replace(static_cast<std::size_t>(page) * 4096, noise.size(), noise);
    writeBytes(path, bytes);
}

// One way to spoil the store's place. `damage` gets a path where nothing exists yet and has to
// create everything itself; `name` becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;

    // GoogleTest finds this by its name and argument types and prints the case by name instead of
    // as raw bytes.
    friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<DamageCase> damageCases() {
    return {
        {"EmptyFile", [](const std::string& path) { writeBytes(path, ""); }},
        {"TruncatedDatabase",
         [](const std::string& path) {
             writeHealthyStore(path);
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"HeaderOnly",
         [](const std::string& path) {
             writeHealthyStore(path);
             // SQLite's header is 100 bytes long, so what stays is a valid header that speaks of
             // pages no longer there.
             fs::resize_file(path, 100);
         }},
        {"RandomBytes", [](const std::string& path) { writeBytes(path, randomBytes(16384, 7)); }},
        {"TextFile",
         [](const std::string& path) { writeBytes(path, "level=3\nkeys=2\nthis is not a database\n"); }},
        {"PageOverwritten",
         [](const std::string& path) {
             writeHealthyStore(path);
             overwritePage(path, 2);
         }},
        {"PageOverwrittenWithUnsavedWal",
         [](const std::string& path) {
             writeHealthyStore(path);
             // Comes before the overwriting, because the update needs a database that can still be
             // read. The noise then goes into the main file only and the -wal keeps its commit.
             writeIntoWal(path, "UPDATE kv SET text_value = 'later' WHERE key = 'note.1'");
             overwritePage(path, 2);
         }},
        {"OtherDatabase",
         [](const std::string& path) { writeDatabase(path, "CREATE TABLE notes (line TEXT)"); }},
        {"WrongColumns",
         [](const std::string& path) {
             // The table has the expected name but not the columns key, int_value and text_value,
             // so looking for a table called kv is not enough to accept a file.
             writeDatabase(path, "CREATE TABLE kv (name TEXT, data BLOB); PRAGMA user_version = 1");
         }},
        {"LinkToAStoreOutsideTheFolder",
         [](const std::string& path) {
             const fs::path outside = fs::path(path).parent_path() / "outside";
             fs::create_directory(outside);
             // The target is a healthy store, so the link itself is the one reason to refuse it.
             writeHealthyStore((outside / kStoreName).string());
             fs::create_symlink(outside / kStoreName, path);
         }},
        {"DanglingLink",
         [](const std::string& path) {
             fs::create_symlink(fs::path(path).parent_path() / "nowhere.db", path);
         }},
        {"UnknownOlderFormat",
         [](const std::string& path) {
             writeHealthyStore(path);
             // The rows stay readable; only the version number makes this file unusable.
             writeDatabase(path, "PRAGMA user_version = 0");
         }},
    };
}

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {
protected:
    TempDir dir;
    std::string path = dir.file(kStoreName);
    QuietLog log;
};

// The one entry moved aside for `kStoreName`, without its companions.
std::vector<std::string> brokenMainFiles(const fs::path& folder) {
    // Skips the files that SQLite keeps beside a database, so
    // "progress.db.broken-20240229T235958Z-wal" is left out while the same name without "-wal", or
    // with "-2" at its end, is returned.
    std::vector<std::string> names;
    for (const std::string& name : namesStartingWith(folder, std::string(kStoreName) + ".broken-")) {
        if (!name.ends_with("-wal") && !name.ends_with("-shm") && !name.ends_with("-journal"))
            names.push_back(name);
    }
    return names;
}

TEST_P(DamagedStoreTest, OpensEmptyLogsTheFileAndKeepsItsBytesAside) {
    GetParam().damage(path);
    // Read before the store is opened, since opening moves both files and puts a new one at
    // `path`.
    const std::string original = readBytes(path);
    const std::string originalWal = readBytes(path + "-wal");

    auto store = KeyValueStore::open(path, log);

    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(store->values().empty());
    EXPECT_TRUE(loggedErrorMentioning(log, path));
    std::vector<std::string> aside = brokenMainFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // The name is the store's, ".broken-" and a UTC time such as 20240229T235958Z. Nothing may
    // follow, as a first broken file has no other name to avoid.
    EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(progress\.db\.broken-\d{8}T\d{6}Z)"))) << aside[0];
    EXPECT_TRUE(readBytes(dir.path() / aside[0]) == original) << "the damaged file must be kept as it was";
    EXPECT_TRUE(readBytes(dir.path() / (aside[0] + "-wal")) == originalWal) << "and so must its -wal";

    store->setInt("fresh", 1);
    ASSERT_TRUE(store->save());
    // Closes the store before the file is opened again, so the second one reads what was saved.
    store.reset();
    // A log of its own, because the first one already holds the error about the damage and this
    // opening must add none.
    QuietLog secondLog;
    auto reopened = KeyValueStore::open(path, secondLog);
    EXPECT_EQ(reopened->values(), (StoredValues{{"fresh", 1}}));
    EXPECT_EQ(secondLog.errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest, ::testing::ValuesIn(damageCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class StoreRecoveryTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file(kStoreName);
    QuietLog log;
};

TEST_F(StoreRecoveryTest, AFolderAtThePathIsMovedAsideWithItsContents) {
    fs::create_directory(path);
    // With something inside, the folder cannot simply be removed as an empty one could; its
    // contents have to move with it.
    writeBytes(fs::path(path) / "inside.txt", "keep me");

    auto store = KeyValueStore::open(path, log);

    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(loggedErrorMentioning(log, path));
    std::vector<std::string> aside = brokenMainFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(dir.path() / aside[0] / "inside.txt"), "keep me");
    store->setInt("fresh", 1);
    EXPECT_TRUE(store->save());
    EXPECT_TRUE(fs::is_regular_file(path));
}

// The store is never used through a link: the link is kept aside, its target left as it was.
TEST_F(StoreRecoveryTest, ALinkInPlaceOfTheStoreIsKeptAsideAndItsTargetLeftAlone) {
    struct Case {
        const char* name;
        bool targetExists;
    };
    for (const Case& c : {Case{"to a store outside the folder", true}, Case{"dangling", false}}) {
        SCOPED_TRACE(c.name);
        // A separate folder for the target, so it is not among the names searched and deleted in
        // the store's folder.
        TempDir outside;
        const std::string target = outside.file("elsewhere.db");
        if (c.targetExists) writeHealthyStore(target);
        const auto targetBefore = readBytes(target);
        fs::remove(path);
        fs::create_symlink(target, path);
        QuietLog linkLog;

        auto store = KeyValueStore::open(path, linkLog);
        store->setInt("fresh", 1);
        ASSERT_TRUE(store->save());
        store.reset();

        EXPECT_TRUE(loggedErrorMentioning(linkLog, "symbolic link"));
        // symlink_status() does not follow links, so this fails if the entry at `path` is still a
        // link, even one to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
        std::vector<std::string> aside = brokenMainFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::read_symlink(dir.path() / aside[0]), target);
        // Creating a file through a dangling link would make its target, so for that case the
        // target must still be missing after a save.
        EXPECT_EQ(fs::exists(target), c.targetExists) << "nothing is made through a dangling link";
        EXPECT_TRUE(readBytes(target) == targetBefore);
        // Clears the new store and the link moved aside, so the next case again finds exactly one
        // broken entry.
        for (const std::string& name : namesStartingWith(dir.path(), kStoreName))
            fs::remove(dir.path() / name);
    }
}

TEST_F(StoreRecoveryTest, CompanionFilesMoveAsideWithTheDamagedFile) {
    const std::string wal = randomBytes(5000, 3);
    writeBytes(path, "not a database at all, but long enough to have a header");
    writeBytes(path + "-wal", wal);

    auto store = KeyValueStore::open(path, log);

    ASSERT_TRUE(store->isPersistent());
    std::vector<std::string> aside = brokenMainFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(dir.path() / (aside[0] + "-wal")) == wal);
    store->setInt("fresh", 1);
    ASSERT_TRUE(store->save());
    // The noise from the old -wal must have no part in the new store: its file holds the fresh key
    // and nothing else.
    EXPECT_EQ(store->readCommitted(), (StoredValues{{"fresh", 1}}));
}

TEST_F(StoreRecoveryTest, JournalFilesWithoutTheirDatabaseAreMovedAsideBeforeANewStart) {
    const std::string wal = randomBytes(5000, 5);
    // Only the -wal exists, with no database beside it. Left in place, it would sit under the name
    // that SQLite uses for the journal of the new database.
    writeBytes(path + "-wal", wal);

    auto store = KeyValueStore::open(path, log);

    ASSERT_TRUE(store->isPersistent());
    EXPECT_TRUE(loggedErrorMentioning(log, path));
    // Searches all broken names, because brokenMainFiles() leaves out the ones ending in "-wal"
    // and would find nothing here.
    std::vector<std::string> aside = namesStartingWith(dir.path(), std::string(kStoreName) + ".broken-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].ends_with("-wal"));
    EXPECT_TRUE(readBytes(dir.path() / aside[0]) == wal);
}

TEST_F(StoreRecoveryTest, EachDamagedFileGetsItsOwnNameAside) {
    writeBytes(path, "first broken file");
    KeyValueStore::open(path, log).reset();
    // The first opening left a new, working store at the path; it has to go before the second
    // broken file can take its place.
    fs::remove(path);
    writeBytes(path, "second broken file");
    KeyValueStore::open(path, log).reset();

    std::vector<std::string> aside = brokenMainFiles(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {readBytes(dir.path() / aside[0]), readBytes(dir.path() / aside[1])};
    // Sorted by content, so the expectation does not depend on the order in which the names were
    // found.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

TEST_F(StoreRecoveryTest, MovingAsideNeverOverwritesAnEarlierBrokenFile) {
    // One time for both calls forces the clash of names that two real starts would meet only
    // within the same second.
    const auto now = std::chrono::system_clock::now();
    writeBytes(path, "one");
    writeBytes(path + "-shm", "one-shm");
    eng::MovedAside first = eng::moveAside(path, now);
    writeBytes(path, "two");
    eng::MovedAside second = eng::moveAside(path, now);

    ASSERT_TRUE(first.ok) << first.error;
    ASSERT_TRUE(second.ok) << second.error;
    // The second file gets "-2" after the taken name, and the first one, with its -shm, stays as
    // it was.
    EXPECT_EQ(second.newPath, first.newPath + "-2");
    EXPECT_EQ(readBytes(first.newPath), "one");
    EXPECT_EQ(readBytes(first.newPath + "-shm"), "one-shm");
    EXPECT_EQ(readBytes(second.newPath), "two");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(StoreRecoveryTest, ABrokenNameUsesTheUtcTime) {
    // 2024-02-29 23:59:58 UTC.
    const std::chrono::system_clock::time_point leapDay{std::chrono::seconds(1709251198)};
    // Two seconds before the end of a leap day: a wrong leap year rule, or local time in a zone
    // ahead of UTC, would give the first of March.
    EXPECT_EQ(eng::utcTimestamp(leapDay), "20240229T235958Z");
}

TEST_F(StoreRecoveryTest, AFileFromANewerVersionIsLeftUntouchedAndTheStoreRunsInMemory) {
    writeHealthyStore(path);
    // The store is healthy but for its version number, so nothing but that number can be the
    // reason for not using it.
    writeDatabase(path, "PRAGMA user_version = 99");
    const std::string original = readBytes(path);

    auto store = KeyValueStore::open(path, log);

    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(store->savingFails()) << "from the start, before any save";
    EXPECT_TRUE(loggedErrorMentioning(log, path));
    // Unlike a damaged file it is not moved aside, and the last check shows that the failed save
    // did not touch its bytes either.
    EXPECT_TRUE(brokenMainFiles(dir.path()).empty());
    store->setInt("level", 2);
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->savingFails());
    EXPECT_TRUE(readBytes(path) == original);
}

TEST_F(StoreRecoveryTest, ALeftoverDraftFromAnInterruptedCreationIsIgnored) {
    // Noise under the draft's name: it must neither be used as a store nor count as damage, hence
    // no error in the log and nothing left of it after a save.
    writeBytes(path + ".creating", randomBytes(3000, 9));

    auto store = KeyValueStore::open(path, log);

    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(log.errorCount(), 0u);
    store->setInt("a", 1);
    EXPECT_TRUE(store->save());
    EXPECT_FALSE(fs::exists(path + ".creating"));
}

TEST_F(StoreRecoveryTest, RowsThatHoldNoValidValueAreSkippedAndLogged) {
    {
        auto store = KeyValueStore::open(path, log);
        store->setInt("good", 1);
        store->setInt("bad", 2);
        ASSERT_TRUE(store->save());
    }
    // SQLite lets a text that is no number stand in a column meant for integers, so the file
    // itself stays valid and one row holds a value of the wrong type. That row alone is dropped
    // and "good" survives.
    writeDatabase(path, "UPDATE kv SET int_value = 'text' WHERE key = 'bad'");

    auto store = KeyValueStore::open(path, log);

    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->values(), (StoredValues{{"good", 1}}));
    EXPECT_TRUE(loggedErrorMentioning(log, path));
}

// A location where no file can be made. Permission bits do not stop root (as in CI), so
// there the folder is replaced by a path under a regular file.
struct UnwritableCase {
    const char* name;
    std::function<std::string(const TempDir& dir)> makePath;

    friend void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }
};

// Tries to make a file instead of reading the permission bits, which do not bind root. The inner
// block closes the stream before the check, and the calls with `error` report a refusal without
// throwing.
bool canCreateFileIn(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    { std::ofstream out(probe); }
    std::error_code error;
    bool created = fs::exists(probe, error);
    fs::remove(probe, error);
    return created;
}

// A regular file stands where a folder would have to be, so nothing can be created below it, not
// even by root.
std::string underARegularFile(const TempDir& dir) {
    writeBytes(dir.path() / "plain-file", "a file, not a folder");
    return (dir.path() / "plain-file" / kStoreName).string();
}

std::string inAReadOnlyFolder(const TempDir& dir) {
    const fs::path folder = dir.path() / "read-only";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The read-only folder is used only if it really refuses new files; otherwise the case falls
    // back to the path under a regular file.
    if (!canCreateFileIn(folder)) return (folder / kStoreName).string();
    return underARegularFile(dir);
}

class UnwritableStoreTest : public ::testing::TestWithParam<UnwritableCase> {
protected:
    TempDir dir;
    QuietLog log;
};

TEST_P(UnwritableStoreTest, RunsInMemoryAndSaveReportsFailure) {
    const std::string path = GetParam().makePath(dir);

    auto store = KeyValueStore::open(path, log);

    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(loggedErrorMentioning(log, path));
    store->setInt("level", 3);
    EXPECT_EQ(store->getInt("level"), 3);
    // Counted after opening, which has logged an error of its own. The two failed saves below may
    // add just one between them.
    const std::size_t errorsBefore = log.errorCount();
    EXPECT_FALSE(store->save());
    EXPECT_FALSE(store->save());
    EXPECT_EQ(log.errorCount(), errorsBefore + 1);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->readCommitted().empty());
    // Neither the opening nor the failed saves may leave anything at the path.
    EXPECT_FALSE(eng::somethingAt(path));
}

INSTANTIATE_TEST_SUITE_P(Location, UnwritableStoreTest,
                         ::testing::Values(UnwritableCase{"ReadOnlyFolder", inAReadOnlyFolder},
                                           UnwritableCase{"UnderARegularFile", underARegularFile}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
