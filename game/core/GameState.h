// The whole state of one game: progress, settings and what the screens are showing. One per
// engine, made when the game is installed on it (installGame) and owned by the engine; every
// component reaches it through its engine with gameState(). Components change it as the player
// plays; SaveGame alone copies it to and from the store.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Component;
class Engine;
}  // namespace eng

namespace game {

struct GameState {
    bool onDebugMode = false;
    int versionNo = 0;
    int buildNo = 0;
    int soundOn = 0;
    int hapticsOn = 0;  // short vibrations on taps
    int language = 0;
    float musicVolume = 0;
    float effectVolume = 0;
    int saveGameOn = 0;
    bool onAspect34 = false;
    bool onAspect919 = false;
    int panelWallNo = 0;
    std::array<int, 30> eventInfo{};
    std::array<int, 20> itemInfo{};
    std::array<int, 30> hintInfo{};
    std::array<int, 6> itemSlots{};
    std::array<int, 4> eggStatus{};
    int southCurtainOpen = 0;
    int westCurtainOpen = 0;
    std::array<int, 3> candleStatus{};
    std::string bookshelfLockDigits;
    std::string gaugeLockLevels;
    std::string windowLockDigits;
    std::string pumpkinTowerFaces;
    std::string drawerLockDigits;
    std::string eggWheelLockDigits;
    std::array<int, 5> corridorDoors{};
    std::array<int, 5> hatStatus{};
    std::array<int, 5> crystalStatus{};
    bool titleGhostsShown = false;
    bool onStart = false;
    int hintNo = 0;
    int nowScreenNo = 0;
    bool onGDPR = false;
    bool onDispConsentForm = false;

    // Counters of this game's objects, neither saved nor reported.
    /// Banner pictures downloaded so far: each gets a fresh picture key.
    std::uint64_t bannerDownloads = 0;
    /// Where the next candle flame starts its flicker.
    unsigned flamePhaseSeed = 12345u;

    /// The puzzles' start positions, which no saved game holds.
    void initWithoutSavedGame();
    /// The wheel positions of the code lock named `puzzle` in the puzzle table, or null.
    std::string* wheelsOf(std::string_view puzzle);
};

/// The state of the game installed on `engine`.
GameState& gameState(eng::Engine& engine);
/// The state of the game `component` belongs to.
GameState& gameState(const eng::Component& component);

}  // namespace game
