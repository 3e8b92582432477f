// What a cleared game shows: the six ghosts the player freed wave from the house on the clear
// view, each in a window of its own, and the title sign carries a mark from then on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LiveGame.h"
#include "Player.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using testing_support::LiveGame;
using testing_support::Player;
using testing_support::TempDir;

const char* kMark = "/Canvas/TitleUIObj/TitleText/ClearedMark";
const char* kMarkPicture = "title/cleared_ribbon";

std::string picture(LiveGame& game, const std::string& path) {
    const json p = game.ask("node " + path)["node"]["picture"];
    return p.is_string() ? p.get<std::string>() : "";
}

bool overlap(const json& a, const json& b) {
    auto edge = [](const json& r, const char* k) { return r[k].get<double>(); };
    return edge(a, "x") < edge(b, "x") + edge(b, "w") && edge(b, "x") < edge(a, "x") + edge(a, "w") &&
           edge(a, "y") < edge(b, "y") + edge(b, "h") && edge(b, "y") < edge(a, "y") + edge(a, "h");
}

void clearTheGame(LiveGame& game, Player& player) {
    game.ask("send GameController SaveEventInfo 24");
    game.ask("send UIController UnDispGamePlay");
    game.ask("send UIController DispGameClear");
    player.wait(0.5);
}

TEST(ClearedGame, TheClearViewShowsTheSixFreedGhostsEachInItsOwnWindow) {
    TempDir dir;
    LiveGame game(dir.str());
    Player player(game);
    const std::string titleGhosts = game.ask("tags TitleObake")["tags"][0];
    player.startNewGame();
    clearTheGame(game, player);

    const json message = game.ask("rect /Canvas/Clear/ClearMessage/TextPlate")["rect"];
    std::set<std::string> pictures;
    std::vector<json> boxes;
    for (int no = 1; no <= 6; ++no) {
        const std::string ghost = "/Canvas/Clear/FreedGhosts/Ghost" + std::to_string(no);
        // The same character the title shows at this place of the ghost set.
        EXPECT_EQ(picture(game, ghost), picture(game, titleGhosts + "/Obake" + std::to_string(no))) << ghost;
        pictures.insert(picture(game, ghost));
        const json box = game.ask("rect " + ghost)["rect"];
        EXPECT_TRUE(box["drawn"].get<bool>()) << ghost;
        EXPECT_LT(box["y"].get<double>() + box["h"].get<double>(), message["y"].get<double>())
            << ghost << " stands above the message, at the house";
        for (const json& other : boxes) EXPECT_FALSE(overlap(box, other)) << ghost << " shares a window";
        boxes.push_back(box);
    }
    EXPECT_EQ(pictures.size(), 6u);
}

TEST(ClearedGame, TheTitleSignIsMarkedOnceTheGameWasClearedUntilANewGame) {
    TempDir dir;
    {
        LiveGame game(dir.str());
        Player player(game);
        player.wait(1);
        EXPECT_EQ(picture(game, kMark), "") << "a game never cleared";
        player.startNewGame();
        clearTheGame(game, player);
        player.tap("/Canvas/Clear/ClearButtonObj/TitleButton");
        player.wait(1);
        EXPECT_EQ(picture(game, kMark), kMarkPicture) << "the title after the clear view";
    }
    {
        LiveGame game(dir.str());
        Player player(game);
        player.wait(1);
        EXPECT_EQ(picture(game, kMark), kMarkPicture) << "the next start of a cleared game";
        // A confirmed new game erases the saved one: back on the title the sign is plain.
        player.tap("/Canvas/TitleUIObj/TitleButtonObj/MoveButton");
        player.startNewGame();
        player.tap("/Canvas/UILayer/NewGameKakuninBoard/CheckButton");
        player.wait(0.5);
        game.ask("send UIController DispTitle");
        player.wait(1);
        EXPECT_EQ(picture(game, kMark), "") << "the title after a new game";
    }
}

}  // namespace
