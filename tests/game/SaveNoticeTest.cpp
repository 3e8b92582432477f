// The notice that progress cannot be saved: shown while saves fail (a disk that fills up during
// play, a read-only data folder or a full disk at start-up), gone once a save succeeds, and
// never seen in a game whose saves all reach the disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/StoreTestSupport.h"
#include "game/core/GameState.h"
#include "support/LiveScene.h"
#include "support/Privileges.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LiveScene;
using testing_support::LiveSceneOptions;

constexpr const char* kStrip = "/Canvas/UILayer/SaveNotice/Strip";
constexpr long kDiskBytes = 2 * 1024 * 1024;

/// The data folder's own small disk in a child process: a tmpfs where the machine allows a
/// private mount, else a file size limit that makes every write past it fail the same way.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& folder)
        : folder_(folder.string()), ownTmpfs_(store_test::mountSmallDisk(folder_, kDiskBytes)) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    }
    void fill() {
        if (ownTmpfs_) return store_test::fillDisk(folder_);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    void makeRoom() {
        if (ownTmpfs_) {
            fs::remove(folder_ + "/filler");
            return;
        }
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
    }

private:
    std::string folder_;
    bool ownTmpfs_;
};

/// What happens to the game and its data folder in one step of a case; returns what went
/// wrong, empty when nothing.
using Action = std::function<std::string(LiveScene& game, SmallDisk* disk)>;

struct Step {
    const char* what;
    Action action;
    bool shown;  // the notice on every frame that follows
};

struct NoticeCase {
    const char* name;
    bool ownDisk;
    bool savedGameFirst;                             // a game saved on the folder before the start
    std::function<bool(const fs::path&)> restrict;   // then, before the start; false: cannot
    std::function<void(SmallDisk*)> beforeTheStart;  // on the disk, before the start
    std::vector<Step> steps;

    friend void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }
};

std::string startANewGame(LiveScene& game, SmallDisk*) {
    game.tap("/Canvas/TitleUIObj/TitleButtonObj/StartButton");
    game.frames(180);  // the title ghosts flee first
    return game.state().saveGameOn == 1 ? "" : "no new game started";
}

/// A save of about 400 KB through the game's store: more than a full disk takes, less than the
/// disk holds once there is room again.
std::string saveMuch(LiveScene& game, SmallDisk*) {
    for (int i = 0; i < 200; ++i)
        game->store().setString("Probe." + std::to_string(i), std::string(2048, 'p'));
    return game->store().save() ? "a save that cannot fit reported success" : "";
}

/// One more step of progress saved; whether the save works is for the notice to show.
std::string saveAStep(LiveScene& game, SmallDisk*) {
    game->store().setInt("Probe", game->store().getInt("Probe") + 1);
    game->store().save();
    return "";
}

std::string nothing(LiveScene&, SmallDisk*) {
    return "";
}

bool anywhere(const fs::path&) {
    return true;
}

const Step kFirstFrames{"the first frames", nothing, false};

std::vector<NoticeCase> noticeCases() {
    const auto fill = [](LiveScene&, SmallDisk* disk) {
        disk->fill();
        return std::string();
    };
    const auto makeRoomAndSave = [](LiveScene& game, SmallDisk* disk) {
        disk->makeRoom();
        return game->store().save() ? "" : std::string("the save failed with room again");
    };
    const auto fullAtStart = [](SmallDisk* disk) { disk->fill(); };
    return {
        {"NormalGame",
         false,
         false,
         anywhere,
         nullptr,
         {kFirstFrames, {"a new game", startANewGame, false}, {"a step saved", saveAStep, false}}},
        {"DiskFillsDuringPlay",
         true,
         false,
         anywhere,
         nullptr,
         {kFirstFrames,
          {"a new game", startANewGame, false},
          {"the disk fills", fill, false},
          {"a save that does not fit", saveMuch, true},
          {"another failing save", saveAStep, true},
          {"room again and a save", makeRoomAndSave, false}}},
        {"ReadOnlyDataFolder",
         false,
         true,
         [](const fs::path& folder) {
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
             return testing_support::dropFileOverrides();
         },
         nullptr,
         {{"the first frames", nothing, true}, {"a step saved", saveAStep, true}}},
        {"FullDiskAtStart",
         true,
         true,
         anywhere,
         fullAtStart,
         {{"the first frames", nothing, true}, {"a step saved", saveAStep, true}}},
    };
}

/// Frames after each step, each checked; returns what went wrong, empty when nothing.
std::string play(const NoticeCase& c, const fs::path& folder) {
    std::unique_ptr<SmallDisk> disk;
    if (c.ownDisk) disk = std::make_unique<SmallDisk>(folder);
    LiveSceneOptions options;
    options.dataDir = folder.string();
    if (c.savedGameFirst) {
        LiveScene first(options);
        if (!startANewGame(first, nullptr).empty() || first->store().hasUnsavedChanges())
            return "the first game did not save";
    }
    if (c.beforeTheStart) c.beforeTheStart(disk.get());
    if (!c.restrict(folder)) return "the data folder could not be restricted";

    LiveScene game(options);
    for (const Step& step : c.steps) {
        if (std::string failure = step.action(game, disk.get()); !failure.empty())
            return step.what + (": " + failure);
        for (int frame = 0; frame < 180; ++frame) {
            game.frames(1);
            if (game.shown(kStrip) != step.shown)
                return std::string(step.what) + ": frame " + std::to_string(frame) +
                       (step.shown ? " shows no notice" : " shows the notice");
        }
    }
    // Without a notice at the end, everything played reached the disk.
    if (!c.steps.back().shown && game->store().hasUnsavedChanges()) return "progress is not on the disk";
    return "";
}

class SaveNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(SaveNoticeTest, ShowsTheNoticeExactlyWhileSavesFail) {
    store_test::TempDir dir;
    const fs::path folder = dir.path() / "data";
    fs::create_directories(folder);
    // In a child: a case may mount a disk, limit file sizes or give up privileges for good.
    const store_test::ChildOutcome outcome = store_test::runInChild([&](std::string& message) {
        message = play(GetParam(), folder);
        return message.empty();
    });
    ASSERT_TRUE(WIFEXITED(outcome.status)) << "the game crashed";
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(WEXITSTATUS(outcome.status), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, SaveNoticeTest, ::testing::ValuesIn(noticeCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
