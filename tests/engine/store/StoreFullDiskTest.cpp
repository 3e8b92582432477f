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

/// Mounts a small tmpfs on `folder` in a private mount namespace; false where that is not allowed.
bool mountSmallDisk(const std::string& folder) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (uid != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (uid == 0 && ::unshare(CLONE_NEWNS) != 0) return false;
    if (uid != 0) {
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    const std::string size = "size=" + std::to_string(kDiskBytes);
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

/// Fills the disk holding `folder` with one file until nothing more fits.
void fillDisk(const std::string& folder) {
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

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
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        const NoRoom noRoom = mountSmallDisk(dir.path().string()) ? NoRoom::OwnTmpfs : NoRoom::FileSizeLimit;
        std::string failure = playOnAFillingDisk(dir.path().string(), noRoom);
        std::string message = (noRoom == NoRoom::OwnTmpfs ? "tmpfs: " : "file size limit: ") + failure;
        (void)!::write(report[1], message.data(), message.size());
        ::_exit(failure.empty() ? 0 : 1);
    }
    ::close(report[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the game's store crashed on a full disk";
    EXPECT_EQ(WEXITSTATUS(status), 0) << message;
    RecordProperty("no_room", message.substr(0, message.find(':')));
}

}  // namespace
