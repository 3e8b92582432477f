// A good save whose surroundings keep it from being written: a companion SQLite cannot open (a
// folder, a link, a file of another owner), a read-only data folder, a disk full at start-up.
// None of that is damage: the save stays where it is, untouched, and is played read-only in
// memory while the store says why progress cannot be saved.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/KeyValueStore.h"
#include "support/Privileges.h"

namespace {

using eng::KeyValueStore;
using eng::StoredValues;
using namespace store_test;

constexpr const char* kStoreName = "ghostroom.db";

const StoredValues kSaved{{"progress", 3}, {"items", std::string("broom")}};
const StoredValues kSavedWithLastStep{{"progress", 4}, {"items", std::string("broom")}};

/// How the game that wrote the save ended: closed (everything in the file) or killed just after
/// a save (the last step only in the -wal).
enum class LeftBy { Closing, Kill };

void writeSave(const std::string& path, LeftBy leftBy) {
    QuietLog log;
    {
        auto store = KeyValueStore::open(path, log);
        for (const auto& [key, value] : kSaved) store->setValue(key, value);
        store->save();
    }
    if (leftBy == LeftBy::Closing) return;
    RawDb db = openRaw(path, false);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    runSql(db.get(), "UPDATE kv SET int_value = 4 WHERE key = 'progress'");
}

/// Replaces a companion of the save by a folder of that name.
void companionFolder(const std::string& path, const char* suffix) {
    fs::remove(path + suffix);
    fs::create_directory(path + suffix);
}

/// Replaces a companion by a link to a file outside the data folder, whose bytes must not change.
void companionLink(const std::string& path, const char* suffix, const fs::path& outside, bool dangling) {
    fs::remove(path + suffix);
    const fs::path target = outside / (std::string("elsewhere") + suffix);
    if (!dangling) writeBytes(target, "not the game's");
    fs::create_symlink(target, path + suffix);
}

/// Makes the disk full at start-up: a small disk of its own, filled, or where no mount is
/// allowed a file size limit that every further write exceeds.
bool startOnAFullDisk(const std::string& folder) {
    if (fs::exists(folder + "/mounted")) {
        fillDisk(folder);
        return true;
    }
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

struct SurroundingsCase {
    const char* name;
    LeftBy leftBy;
    std::function<void(const std::string& path, const fs::path& outside)> change;  // after the save
    std::function<bool(const std::string& folder)> restrict;  // then, before the start; false: cannot
    bool onOwnDisk;                                           // the data folder is a small disk
    StoredValues expected;

    friend void PrintTo(const SurroundingsCase& c, std::ostream* out) { *out << c.name; }
};

bool noRestriction(const std::string&) {
    return true;
}

bool asAnOrdinaryUser(const std::string&) {
    return testing_support::dropFileOverrides();
}

std::vector<SurroundingsCase> surroundingsCases() {
    return {
        {"WalIsAFolder", LeftBy::Closing,
         [](const std::string& path, const fs::path&) { companionFolder(path, "-wal"); }, noRestriction,
         false, kSaved},
        {"ShmIsAFolderAfterAKill", LeftBy::Kill,
         [](const std::string& path, const fs::path&) { companionFolder(path, "-shm"); }, noRestriction,
         false, kSavedWithLastStep},
        {"ShmIsADanglingLink", LeftBy::Kill,
         [](const std::string& path, const fs::path& outside) { companionLink(path, "-shm", outside, true); },
         noRestriction, false, kSavedWithLastStep},
        {"WalIsALinkOutOfTheFolder", LeftBy::Closing,
         [](const std::string& path, const fs::path& outside) {
             companionLink(path, "-wal", outside, false);
         },
         noRestriction, false, kSaved},
        {"ShmOfAnotherOwner", LeftBy::Kill,
         [](const std::string& path, const fs::path&) { fs::permissions(path + "-shm", fs::perms::none); },
         asAnOrdinaryUser, false, kSavedWithLastStep},
        {"ReadOnlyFolder", LeftBy::Closing,
         [](const std::string& path, const fs::path&) {
             fs::permissions(fs::path(path).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         asAnOrdinaryUser, false, kSaved},
        {"FullDisk", LeftBy::Closing, [](const std::string&, const fs::path&) {}, startOnAFullDisk, true,
         kSaved},
        {"FullDiskAndNoRoomForACopy", LeftBy::Closing,
         [](const std::string& path, const fs::path&) {
             ::setenv("TMPDIR", fs::path(path).parent_path().c_str(), 1);
         },
         startOnAFullDisk, true, kSaved},
    };
}

/// Bytes of every entry in `folder`, by name (folders and links as a marker).
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink())
            contents[name] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            contents[name] = "folder";
        else
            contents[name] = readBytes(entry.path());
    }
    return contents;
}

std::string names(const std::map<std::string, std::string>& contents) {
    std::string list;
    for (const auto& [name, bytes] : contents) list += " " + name + " (" + std::to_string(bytes.size()) + ")";
    return list;
}

/// The start on the changed surroundings; returns what went wrong, empty when nothing.
std::string startOn(const SurroundingsCase& c, const fs::path& folder, const fs::path& outside) {
    const std::string path = (folder / kStoreName).string();
    if (c.onOwnDisk && mountSmallDisk(folder.string(), 256 * 1024)) writeBytes(folder / "mounted", "");
    writeSave(path, c.leftBy);
    c.change(path, outside);
    if (!c.restrict(folder.string())) return "the surroundings could not be made";
    const auto before = folderContents(folder);
    const auto outsideBefore = folderContents(outside);

    QuietLog log;
    auto store = KeyValueStore::open(path, log);
    if (store->isPersistent() || !store->isReadOnly()) return "the store did not run read-only";
    if (store->whyNotSaved().empty()) return "the store does not say why progress is not saved";
    if (!store->savingFails()) return "the store does not say that saving fails";
    if (store->values() != c.expected) return "the save was not played as it is";
    if (!loggedErrorMentioning(log, path) || !loggedErrorMentioning(log, "read-only"))
        return "the read-only start was not logged";
    store->setInt("progress", 5);
    if (store->save()) return "a save reported success";
    if (store->getInt("progress") != 5) return "play did not go on in memory";
    store.reset();
    if (const auto after = folderContents(folder); after != before)
        return "the data folder changed: " + names(after);
    if (folderContents(outside) != outsideBefore) return "something outside the data folder changed";
    return "";
}

class StoreSurroundingsTest : public ::testing::TestWithParam<SurroundingsCase> {};

TEST_P(StoreSurroundingsTest, TheGoodSaveStaysAndIsPlayedReadOnly) {
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    const fs::path outside = dir.path() / "outside";
    fs::create_directories(folder);
    fs::create_directories(outside);
    // In a child: a case may mount, give up privileges or limit file sizes for good.
    const ChildOutcome outcome = runInChild([&](std::string& message) {
        message = startOn(GetParam(), folder, outside);
        return message.empty();
    });
    ASSERT_TRUE(WIFEXITED(outcome.status)) << "the store crashed";
    EXPECT_EQ(outcome.message, "");
}

INSTANTIATE_TEST_SUITE_P(Surroundings, StoreSurroundingsTest, ::testing::ValuesIn(surroundingsCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
