// The data folder's lock: one holder at a time, let go with its holder, and never taken through
// a link out of the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/DataFolderLock.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::DataFolderLock;
using Outcome = DataFolderLock::Outcome;

TEST(DataFolderLock, OneHolderAtATime) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> before;  // what stands at the lock file first
        bool linkKeptAside;
    };
    const Case cases[] = {
        {"a new folder", [](const fs::path&) {}, false},
        {"a lock file left by a killed game",
         [](const fs::path& d) { std::ofstream(d / DataFolderLock::kFileName); }, false},
        {"a dangling link in its place",
         [](const fs::path& d) { fs::create_symlink(d / "elsewhere", d / DataFolderLock::kFileName); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so no lock file or link is carried over from the one
        // before.
        testing_support::TempDir dir;
        c.before(dir.path());
        eng::Log log;
        log.setEcho(false);
        // Kept in an optional so that the holder can be destroyed by reset() in the middle of the
        // test.
        std::optional<DataFolderLock> first = DataFolderLock::acquire(dir.str(), log);
        EXPECT_EQ(first->outcome(), Outcome::Held) << first->reason();
        // The second attempt comes from the same process, so the lock must also shut out another
        // holder there, not only another process.
        EXPECT_EQ(DataFolderLock::acquire(dir.str(), log).outcome(), Outcome::InUse);
        first.reset();
        EXPECT_EQ(DataFolderLock::acquire(dir.str(), log).outcome(), Outcome::Held)
            << "let go with its holder";

        // symlink_status looks at the entry itself; plain status would follow a link and accept
        // one that leads to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() / DataFolderLock::kFileName)));
        EXPECT_FALSE(fs::exists(dir.path() / "elsewhere")) << "nothing made through the link";
        // Three attempts were made but only one error is logged: the first moves the link aside,
        // and the later ones find a plain file.
        EXPECT_EQ(log.errorCount(), c.linkKeptAside ? 1u : 0u);
    }
}

TEST(DataFolderLock, AFolderWhereNoLockFileCanBeMadeIsNotHeld) {
    testing_support::TempDir dir;
    // The unnamed stream is closed at the end of this statement. A path below a plain file cannot
    // be created, which makes the attempt fail.
    std::ofstream(dir.path() / "plain") << "a file, not a folder";
    eng::Log log;
    DataFolderLock lock = DataFolderLock::acquire((dir.path() / "plain").string(), log);
    // Failing to make the file is told apart from InUse, and the reason names the path.
    EXPECT_EQ(lock.outcome(), Outcome::Unavailable);
    EXPECT_NE(lock.reason().find("plain"), std::string::npos);
}

}  // namespace
