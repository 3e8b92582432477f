// A disk that fills up while the game plays: the save that does not fit fails and says so, play
// goes on in memory, and the last good save stays on the disk whole.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "StoreTestSupport.h"
#include "engine/store/KeyValueStore.h"

namespace {

using eng::KeyValueStore;
using namespace store_test;

constexpr const char* kStoreName = "ghostroom.db";
constexpr long kDiskBytes = 256 * 1024;

// How the child process runs out of room. A small tmpfs of its own is the real thing; where the
// machine allows no private mounts, a file size limit makes every write past it fail the same way.
enum class NoRoom { OwnTmpfs, FileSizeLimit };

/// The story of one game on a disk that fills up; returns what went wrong, empty when nothing.
std::string playOnAFillingDisk(const std::string& folder, NoRoom noRoom) {
    const std::string path = folder + "/" + kStoreName;
    QuietLog log;
    {
        auto store = KeyValueStore::open(path, log);
        if (!store->isPersistent()) return "the store could not start on the empty disk";
        store->setInt("progress", 1);
        store->setString("items", "broom");
        if (!store->save()) return "the first save failed with room to spare";

        if (noRoom == NoRoom::OwnTmpfs) {
            fillDisk(folder);
        } else {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
            const rlimit limit{64 * 1024, 64 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        for (int i = 0; i < 200; ++i) store->setString("page." + std::to_string(i), std::string(2048, 'p'));
        store->setInt("progress", 2);
        const std::size_t errorsBefore = log.errorCount();
        if (store->save()) return "a save that cannot fit reported success";
        if (log.errorCount() != errorsBefore + 1) return "the failed save was not logged once";
        if (store->getInt("progress") != 2 || !store->hasUnsavedChanges())
            return "play did not go on in memory after the failed save";
    }
    // The player frees some room and starts the game again.
    if (noRoom == NoRoom::OwnTmpfs) {
        std::remove((folder + "/filler").c_str());
    } else {
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
    }
    auto reopened = KeyValueStore::open(path, log);
    const eng::StoredValues expected{{"progress", 1}, {"items", std::string("broom")}};
    if (reopened->values() != expected) return "the last good save did not come back whole";
    if (integrityOf(path) != "ok") return "the store fails its integrity check: " + integrityOf(path);
    if (!namesStartingWith(folder, std::string(kStoreName) + ".broken").empty())
        return "a good save was moved aside";
    return "";
}

TEST(StoreFullDiskTest, TheSaveThatDoesNotFitFailsAndTheLastGoodSaveStaysWhole) {
    TempDir dir;
    const ChildOutcome outcome = runInChild([&dir](std::string& message) {
        const std::string folder = dir.path().string();
        const NoRoom noRoom = mountSmallDisk(folder, kDiskBytes) ? NoRoom::OwnTmpfs : NoRoom::FileSizeLimit;
        std::string failure = playOnAFillingDisk(folder, noRoom);
        message = (noRoom == NoRoom::OwnTmpfs ? "tmpfs: " : "file size limit: ") + failure;
        return failure.empty();
    });
    const std::string& message = outcome.message;
    ASSERT_TRUE(WIFEXITED(outcome.status)) << "the game's store crashed on a full disk";
    EXPECT_EQ(WEXITSTATUS(outcome.status), 0) << message;
    RecordProperty("no_room", message.substr(0, message.find(':')));
}

}  // namespace
