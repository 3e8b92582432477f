// Plays the real game through its on-screen controls only: every step is a tap on a drawn,
// uncovered object (`tap-node`); the state report is read only to decide the next tap, the
// way a player reads the screen.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "LiveGame.h"

namespace testing_support {

class Player {
public:
    explicit Player(LiveGame& game) : game_(game) {}

    static constexpr int kEmptySlot = 99;
    static constexpr int kSelected = 2;  // item state of the item chosen in the bar

    nlohmann::json state() { return game_.ask("state")["state"]; }
    int screen() { return state()["nowScreenNo"].get<int>(); }
    int event(int n) { return state()["eventInfo"][n].get<int>(); }
    void wait(double seconds) { game_.ask("wait " + std::to_string(seconds)); }

    void tap(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) game_.ask("tap-node " + path);
    }
    /// Taps an object of a screen of the room: "Screen130/Lock/Wheel1".
    void tapScreen(const std::string& relative, int times = 1) { tap(screenPath(relative), times); }
    /// Taps a spot or button that opens another screen, and lets it appear.
    void open(const std::string& relative) {
        tapScreen(relative);
        wait(0.2);
    }

    static std::string screenPath(const std::string& relative) {
        if (relative.rfind("Screen", 0) != 0 || relative.size() < 9)
            throw std::invalid_argument("not a screen object: " + relative);
        int number = std::stoi(relative.substr(6, 3));
        return "/Canvas/Game/PanelWallCanvas/PanelWalls/PanelWall" + std::to_string(wallOf(number)) +
               "/Screens/" + relative;
    }
    /// The wall (1 .. 5) a screen belongs to; walls 4 and 5 share the 400s.
    static int wallOf(int screenNo) {
        int hundreds = screenNo / 100;
        if (hundreds == 4 && screenNo >= 460) return 5;
        return hundreds;
    }

    // ---- title and debug ----
    void startNewGame() {
        tap("/Canvas/TitleUIObj/TitleButtonObj/StartButton");
        wait(3);  // the title ghosts flee first
    }
    void continueGame() {
        tap("/Canvas/TitleUIObj/TitleButtonObj/LoadButton");
        wait(3);
    }
    /// From the room: the menu's checkpoint board (debug mode), skip to `n`, continue.
    void skipTo(int checkpoint) {
        tap("/Canvas/Game/MenuObj/MenuButton");
        wait(0.2);
        tap("/Canvas/UILayer/MenuBoard/GrpDebugButton/TestSkipButton");
        wait(0.2);
        tap("/Canvas/UILayer/TestSkipBoard/SkipButton" + std::to_string(checkpoint));
        wait(0.5);
        continueGame();
    }

    // ---- moving around ----
    /// Steps back until the wall in front shows its wall view. The open screen is found by
    /// its back button: after a turn the state's screen number names the wall's base view
    /// even while the wall still shows the screen the player left it at.
    void backToWall() {
        std::string screens =
            "/PanelWall" + std::to_string(wallAt(state()["panelWallNo"].get<int>())) + "/Screens/";
        for (int guard = 0; guard < 8; ++guard) {
            std::string back;
            const nlohmann::json shown = game_.ask("tags MoveButton")["tags"];
            for (const auto& path : shown) {
                std::string p = path.get<std::string>();
                if (p.find(screens) != std::string::npos && p.size() > 11 &&
                    p.compare(p.size() - 11, 11, "/BackButton") == 0)
                    back = p;
            }
            if (back.empty()) return;
            tap(back);
            wait(0.2);
        }
        throw std::runtime_error("no way back to a wall view");
    }
    /// The wall shown at a wall position: walls 4 and 5 stand at positions 5 and 4.
    static int wallAt(int position) { return position == 4 ? 5 : position == 5 ? 4 : position; }
    /// A wall keeps the screen it showed when the player turned away, so this steps back
    /// to the wall view after turning.
    void turnTo(int position) {
        for (int guard = 0; guard < 5 && state()["panelWallNo"].get<int>() != position; ++guard) {
            tap("/Canvas/Game/PanelWallCanvas/MoveButtons/RightButton");
            wait(0.6);
        }
        if (state()["panelWallNo"].get<int>() != position)
            throw std::runtime_error("wall position " + std::to_string(position) + " not reached");
        backToWall();
    }
    /// Walks to a screen along a chain of spots, starting at its wall view:
    /// goTo({"Screen100/Spot110", "Screen110/Spot130"}).
    void goTo(std::initializer_list<const char*> spots) {
        int number = std::stoi(std::string(*spots.begin()).substr(6, 3));
        turnTo(wallAt(wallOf(number)));  // the same swap both ways
        for (const char* spot : spots) open(spot);
    }

    // ---- items ----
    /// Chooses an item in the bar (one tap on its slot) unless it is chosen already.
    void select(int item) {
        nlohmann::json s = state();
        if (s["itemInfo"][item].get<int>() == kSelected) return;
        for (int slot = 0; slot < 6; ++slot)
            if (s["itemTBL"][slot].get<int>() == item) {
                tap("/Canvas/Game/ItemObj/Slot" + std::to_string(slot + 1));
                return;
            }
        throw std::runtime_error("item " + std::to_string(item) + " is not in the bar");
    }
    /// The path of the open board with this tag, "" when none is open.
    std::string board(const std::string& tag) {
        nlohmann::json boards = game_.ask("tags " + tag)["tags"];
        return boards.empty() ? "" : boards[0].get<std::string>();
    }
    /// Closes the item board that opens on a pick-up, if one is open.
    void closeItemBoard() {
        wait(0.3);
        std::string open = board("ZoomItemBoard");
        if (open.empty()) return;
        tap(open + "/CloseButton");
        wait(0.5);
    }
    /// Taps a pick-up of a screen and closes the board that shows the item.
    void pickUp(const std::string& relative) {
        tapScreen(relative);
        closeItemBoard();
    }

    /// Taps each of `count` wheels of a lock until it shows its digit of `target`, from the
    /// digits `shown` (as the lock draws them), with wheel k at `wheelPath` + (k + 1).
    void dial(const std::string& wheelPath, const std::string& shown, const std::string& target,
              int base = 10) {
        for (std::size_t k = 0; k < target.size(); ++k) {
            int from = k < shown.size() ? shown[k] - '0' : 0;
            int turns = ((target[k] - '0') - from + base) % base;
            tapScreen(wheelPath + std::to_string(k + 1), turns);
        }
    }

private:
    LiveGame& game_;
};

}  // namespace testing_support
