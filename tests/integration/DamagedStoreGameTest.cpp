// The game started on a data folder whose saved game is damaged or cannot be written: it starts,
// says what happened in its log, keeps the damaged file aside, and a new game plays (saved when
// the folder allows it, in memory when not).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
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

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreGame, ::testing::ValuesIn(damages()),
                         [](const ::testing::TestParamInfo<Damage>& p) {
                             std::string name;
                             for (char c : std::string(p.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
