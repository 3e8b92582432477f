// The game started on a data folder whose saved game is damaged or cannot be written: it starts,
// says what happened in its log, keeps the damaged file aside, and a new game plays (saved when
// the folder allows it, in memory when not). A good save that only cannot be written is played
// read-only, and a second game on a folder in use ends at once with its own exit code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "engine/runtime/Runtime.h"
#include "support/EngineFixture.h"
#include "support/Privileges.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

constexpr const char* kStore = "ghostroom.db";

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string randomBytes(std::size_t count) {
    std::mt19937 random(11);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

/// A real saved game with some progress, made by the game itself.
void playAndSave(const fs::path& folder) {
    LiveGame game(folder.string());
    Player player(game);
    player.startNewGame();
    game.ask("store-set Probe int 7");
    game.finish();
}

struct Damage {
    const char* name;
    std::function<std::string(const fs::path& folder)> make;  // the data folder to start on
    bool keptAside;                                           // the damaged file is renamed and kept
    bool saves;                                               // the new game reaches the disk
};

std::vector<Damage> damages() {
    return {
        {"zero-length file",
         [](const fs::path& d) {
             write(d / kStore, "");
             return d.string();
         },
         true, true},
        {"random bytes",
         [](const fs::path& d) {
             write(d / kStore, randomBytes(20000));
             return d.string();
         },
         true, true},
        {"a saved game cut in half",
         [](const fs::path& d) {
             playAndSave(d);
             fs::resize_file(d / kStore, fs::file_size(d / kStore) / 2);
             for (const char* companion : {"-wal", "-shm"}) fs::remove(d / (std::string(kStore) + companion));
             return d.string();
         },
         true, true},
        {"a folder in its place",
         [](const fs::path& d) {
             fs::create_directories(d / kStore / "inside");
             return d.string();
         },
         true, true},
        {"a link to a save outside the folder",
         [](const fs::path& d) {
             fs::create_directories(d / "outside");
             playAndSave(d / "outside");
             fs::create_directories(d / "data");
             fs::create_symlink(d / "outside" / kStore, d / "data" / kStore);
             return (d / "data").string();
         },
         true, true},
        {"a data folder that cannot be made (under a file)",
         [](const fs::path& d) {
             write(d / "plain", "a file");
             return (d / "plain" / "data").string();
         },
         false, false},
    };
}

class DamagedStoreGame : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStoreGame, StartsLogsKeepsTheDamageAsideAndPlays) {
    const Damage& damage = GetParam();
    TempDir dir;
    const std::string folder = damage.make(dir.path());

    LiveGame game(folder);
    Player player(game);
    const nlohmann::json log = game.ask("log")["log"];
    bool said = false;
    for (const auto& line : log)
        said = said || (line["level"] == "error" &&
                        line["text"].get<std::string>().find("store") != std::string::npos);
    EXPECT_TRUE(said) << "the damage is logged: " << log.dump();

    player.startNewGame();
    EXPECT_EQ(player.state()["saveGameOn"], 1) << "a new game plays";
    const nlohmann::json stored = game.ask("store")["store"];
    EXPECT_EQ(stored.contains("SaveGameOn"), damage.saves) << stored.dump();
    EXPECT_EQ(game.finish(), 0);

    bool aside = false;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            aside = aside || entry.path().filename().string().rfind(std::string(kStore) + ".broken-", 0) == 0;
    EXPECT_EQ(aside, damage.keptAside);
}

/// A case's name as a test name: its letters and digits.
template <typename Case>
std::string testNameOf(const ::testing::TestParamInfo<Case>& p) {
    std::string name;
    for (char c : std::string(p.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreGame, ::testing::ValuesIn(damages()), testNameOf<Damage>);

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool anythingAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".broken-") != std::string::npos) return true;
    return false;
}

/// Surroundings that keep a good save from being written, made after the save.
struct Unwritable {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    bool asAnOrdinaryUser;  // run the game without root's power over permission bits
};

std::vector<Unwritable> unwritables() {
    const auto store = [](const fs::path& d, const char* suffix) {
        return d / (std::string(kStore) + suffix);
    };
    return {
        {"the -wal is a folder", [store](const fs::path& d) { fs::create_directory(store(d, "-wal")); },
         false},
        {"the -shm is a dangling link",
         [store](const fs::path& d) { fs::create_symlink(d / "nowhere", store(d, "-shm")); }, false},
        {"the -shm belongs to another user",
         [store](const fs::path& d) {
             write(store(d, "-shm"), std::string(32768, '\0'));
             fs::permissions(store(d, "-shm"), fs::perms::none);
         },
         true},
        {"the data folder is read-only",
         [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); }, true},
    };
}

class UnwritableSaveGame : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableSaveGame, KeepsTheGoodSaveAndPlaysItReadOnly) {
    const Unwritable& unwritable = GetParam();
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    fs::create_directories(folder);
    playAndSave(folder);
    const std::string saved = bytesOf(folder / kStore);
    unwritable.make(folder);
    {
        LiveGame game(folder.string(), "", [&unwritable] {
            if (unwritable.asAnOrdinaryUser && !testing_support::dropFileOverrides()) _exit(125);
        });
        Player player(game);
        const nlohmann::json log = game.ask("log")["log"];
        bool said = false;
        for (const auto& line : log)
            said = said || line["text"].get<std::string>().find("read-only") != std::string::npos;
        EXPECT_TRUE(said) << "the read-only start is logged";
        EXPECT_EQ(player.state()["saveGameOn"], 1) << "the saved game is there to continue";
        player.continueGame();
        EXPECT_TRUE(game.ask("store")["store"].empty()) << "the store runs in memory";
        EXPECT_EQ(game.finish(), 0);
    }
    EXPECT_FALSE(anythingAside(folder)) << "the good save was not moved aside";
    EXPECT_TRUE(bytesOf(folder / kStore) == saved) << "and not written";

    // Once the folder is usable again, the save is all there.
    fs::permissions(folder, fs::perms::owner_all);
    for (const char* suffix : {"-wal", "-shm"}) fs::remove_all(folder / (std::string(kStore) + suffix));
    LiveGame again(folder.string());
    EXPECT_TRUE(again.ask("store")["store"].contains("Probe"));
}

INSTANTIATE_TEST_SUITE_P(Surroundings, UnwritableSaveGame, ::testing::ValuesIn(unwritables()),
                         testNameOf<Unwritable>);

// A saved game with the hat in all six slots, which no play makes: the game says so, shows
// the hat once, saves the bar so, and plays on; the next item found takes the first gap.
TEST(HostileSavedGame, OneItemInEverySlotIsShownOnceAndPlaysOn) {
    constexpr int kHat = 10, kBroom = 1;
    TempDir dir;
    {
        LiveGame first(dir.str());
        Player(first).startNewGame();
        std::string found(20, '0');
        found[kHat] = '1';
        first.ask("store-set ItemInfo string " + found);
        for (int slot = 1; slot <= 6; ++slot)
            first.ask("store-set Item" + std::to_string(slot) + " int " + std::to_string(kHat));
        ASSERT_EQ(first.finish(), 0);
    }
    LiveGame game(dir.str());
    Player player(game);
    const json log = game.ask("log")["log"];
    std::vector<std::string> errors;
    for (const auto& line : log)
        if (line["level"] == "error") errors.push_back(line["text"]);
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors.at(0), "stored Item2 holds item 10 again (as Item1); the slot starts empty");
    EXPECT_EQ(player.state()["itemTBL"], json::array({kHat, 99, 99, 99, 99, 99}));
    const json stored = game.ask("store")["store"];
    for (const char* key : {"Item2", "Item3", "Item4", "Item5", "Item6"}) EXPECT_EQ(stored[key], 99) << key;

    player.continueGame();
    for (int slot = 1; slot <= 6; ++slot) {
        const json item = game.ask("node /Canvas/Game/ItemObj/Slot" + std::to_string(slot) + "/Item")["node"];
        EXPECT_EQ(item["color"][3], slot == 1 ? 1.0 : 0.0) << "slot " << slot;
    }
    player.tap("/Canvas/Game/PanelWallCanvas/MoveButtons/RightButton");
    player.tap("/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall2/Screens/Screen200/Broom");
    player.wait(0.2);
    EXPECT_EQ(player.state()["itemTBL"], json::array({kHat, kBroom, 99, 99, 99, 99}));
    EXPECT_EQ(game.finish(), 0);
}

/// How a game run to its end went: its exit code and what it wrote on standard error.
struct Ending {
    int exitCode = -1;
    std::string errors;
};

/// Runs the game headless on `folder` with an empty script, to its end.
Ending runToEnd(const fs::path& folder) {
    int errors[2];
    if (pipe(errors) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        execl(GHOSTROOM_EXE, GHOSTROOM_EXE, "--headless", "--data-dir", folder.c_str(), "--assets",
              GHOSTROOM_ASSET_DIR, "--script", "-", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(errors[1]);
    Ending ending;
    char buffer[1024];
    for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) ending.errors.append(buffer, n);
    close(errors[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        ending.exitCode = WEXITSTATUS(status);
    return ending;
}

// One data folder is one game: while a game runs on it, a second one says so and ends without
// touching the save; once the first has ended, killed or not, the next one plays.
TEST(OneFolderOneGame, ASecondGameEndsAtOnceAndTheLockDiesWithTheFirst) {
    struct Case {
        const char* name;
        std::function<void(LiveGame& first)> then;  // what becomes of the first game
        bool firstStillRuns;
    };
    const Case cases[] = {
        {"the first game still plays", [](LiveGame&) {}, true},
        {"the first game was killed",
         [](LiveGame& first) {
             kill(first.pid(), SIGKILL);
             first.finish();
         },
         false},
        {"the first game ended", [](LiveGame& first) { first.finish(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        LiveGame first(dir.str());
        Player(first).startNewGame();
        first.ask("store-set Probe int 7");
        c.then(first);
        const std::string saved =
            bytesOf(dir.path() / kStore) + bytesOf(dir.path() / (std::string(kStore) + "-wal"));

        Ending second = runToEnd(dir.path());

        if (c.firstStillRuns) {
            EXPECT_EQ(second.exitCode, eng::kExitDataFolderInUse);
            EXPECT_NE(second.errors.find("already running on the data folder " + dir.str()),
                      std::string::npos)
                << second.errors;
            EXPECT_TRUE(bytesOf(dir.path() / kStore) + bytesOf(dir.path() / (std::string(kStore) + "-wal")) ==
                        saved)
                << "the second game wrote nothing";
            EXPECT_EQ(first.ask("store")["store"]["Probe"], 7) << "the first game plays on";
        } else {
            EXPECT_EQ(second.exitCode, 0) << second.errors;
        }
        first.finish();
    }
}

}  // namespace
