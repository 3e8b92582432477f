// The numbers and names the whole game shares. They are part of the saved-game format
// (positions in stored digit strings, item numbers in the bar's slots, language numbers), so
// they must never be renumbered.
#pragma once

#include <array>

namespace game::Const {

namespace StoreKey {
inline constexpr const char* VersionNo = "VersionNo";
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* EffectVolume = "EffectVolume";
inline constexpr const char* SaveGameOn = "SaveGameOn";
inline constexpr const char* EventInfo = "EventInfo";
inline constexpr const char* HintInfo = "HintInfo";
inline constexpr const char* ItemInfo = "ItemInfo";
inline constexpr std::array<const char*, 6> Item = {"Item1", "Item2", "Item3", "Item4", "Item5", "Item6"};
inline constexpr const char* Language = "Language";
inline constexpr const char* PanelWallNo = "PanelWallNo";
inline constexpr const char* SaveEventInfo = "SaveEventInfo";
inline constexpr const char* SaveHintInfo = "SaveHintInfo";
inline constexpr const char* SaveItemInfo = "SaveItemInfo";
inline constexpr std::array<const char*, 6> SaveItem = {"SaveItem1", "SaveItem2", "SaveItem3",
                                                        "SaveItem4", "SaveItem5", "SaveItem6"};
inline constexpr const char* TamagoStatus = "TamagoStatus";
inline constexpr const char* MinamiCurtainOpen = "MinamiCurtainOpen";
inline constexpr const char* NishiCurtainOpen = "NishiCurtainOpen";
inline constexpr const char* CandleStatus = "CandleStatus";
inline constexpr const char* SaveTamagoStatus = "SaveTamagoStatus";
inline constexpr const char* SaveMinamiCurtainOpen = "SaveMinamiCurtainOpen";
inline constexpr const char* SaveNishiCurtainOpen = "SaveNishiCurtainOpen";
inline constexpr const char* SaveCandleStatus = "SaveCandleStatus";
/// The photo album: a ring of slots, each a photo's PNG as base64, and the slot of the newest.
inline constexpr std::array<const char*, 8> AlbumPhoto = {"AlbumPhoto1", "AlbumPhoto2", "AlbumPhoto3",
                                                          "AlbumPhoto4", "AlbumPhoto5", "AlbumPhoto6",
                                                          "AlbumPhoto7", "AlbumPhoto8"};
inline constexpr const char* AlbumNewest = "AlbumNewest";
inline constexpr const char* HapticsOn = "HapticsOn";
inline constexpr const char* StorageKept = "StorageKept";
}  // namespace StoreKey

namespace StorageKept {
inline constexpr int kNo = 0;
inline constexpr int kYes = 1;
}  // namespace StorageKept

namespace Sound {
inline constexpr int kSoundOff = 0;
inline constexpr int kSoundOn = 1;
}  // namespace Sound

namespace Haptics {
inline constexpr int kHapticsOff = 0;
inline constexpr int kHapticsOn = 1;
}  // namespace Haptics

namespace SaveGame {
inline constexpr int kNoSavedGame = 0;
inline constexpr int kSavedGame = 1;
}  // namespace SaveGame

namespace Item {
inline constexpr int kLastKey = 0;
inline constexpr int kBroom = 1;
inline constexpr int kMemoFirstHalf = 2;
inline constexpr int kMemoSecondHalf = 3;
inline constexpr int kMemo = 4;
inline constexpr int kHandkerchief = 5;
inline constexpr int kScissors = 6;
inline constexpr int kMatch = 7;
inline constexpr int kKeyholeKey = 8;
inline constexpr int kHammer = 9;
inline constexpr int kHat = 10;
inline constexpr int kCrystalWhite = 11;
inline constexpr int kCrystalRed = 12;
inline constexpr int kCrystalYellow = 13;
inline constexpr int kCrystalBlue = 14;
inline constexpr int kCount = 15;  // items that exist; the state array has room for 20
}  // namespace Item

namespace ItemInfo {
inline constexpr int kNoItem = 0;
inline constexpr int kGetItem = 1;
inline constexpr int kSelectItem = 2;
inline constexpr int kPutItem = 3;
inline constexpr int kZoomItem = 4;
inline constexpr int kDeleteItem = 9;
}  // namespace ItemInfo

namespace ItemSlot {
/// A slot of the item bar that holds no item (stored as such in "Item1".."Item6").
inline constexpr int kEmpty = 99;
}  // namespace ItemSlot

namespace Wall {
/// The room turns through positions 1 to 5; the wall (PanelWall1..5) shown at each.
inline constexpr std::array<int, 5> kAtPosition = {1, 2, 3, 5, 4};
/// The screen each wall opens first, by wall number 1 to 5.
inline constexpr std::array<int, 5> kBaseScreen = {100, 200, 300, 410, 460};
/// Where the wall container stands to show wall n: the walls lie side by side, 1000 units apart.
inline constexpr float containerX(int wall) {
    return -1000.f * static_cast<float>(wall - 1);
}
/// The position (1 to 5) at which wall n is shown.
inline constexpr int positionOf(int wall) {
    for (std::size_t p = 0; p < kAtPosition.size(); ++p)
        if (kAtPosition[p] == wall) return static_cast<int>(p) + 1;
    return 0;
}
}  // namespace Wall

namespace Event {
inline constexpr int kExitDoor = 0;
inline constexpr int kPictureBookGhost = 1;
inline constexpr int kMugGhost = 2;
inline constexpr int kBookshelfLock = 3;
inline constexpr int kSceneEvent4 = 4;
inline constexpr int kSceneEvent5 = 5;
inline constexpr int kSceneEvent6 = 6;
inline constexpr int kMemoDialLock = 7;
inline constexpr int kGaugeLock = 8;
inline constexpr int kMirrorGhost = 9;
inline constexpr int kColourPlateGhost = 10;
inline constexpr int kWindowLock = 11;
inline constexpr int kPumpkinGhost = 12;
inline constexpr int kSecondPumpkinGhost = 13;
inline constexpr int kPumpkinTowerLock = 14;
inline constexpr int kCandlePuzzle = 15;
inline constexpr int kDrawerLock = 16;
inline constexpr int kKeyhole = 17;
inline constexpr int kGhostPictureLock = 18;
inline constexpr int kEggsBroken = 19;
inline constexpr int kEggWheelLock = 20;
inline constexpr int kHatsPlaced = 21;
inline constexpr int kCrystalsPlaced = 22;
inline constexpr int kSceneEvent23 = 23;
inline constexpr int kCorridorSolved = 24;
/// The six ghosts hidden in the room, in the order the title and screen 300 show them.
inline constexpr std::array<int, 6> kGhosts = {kPumpkinGhost, kPictureBookGhost,   kMirrorGhost,
                                               kMugGhost,     kSecondPumpkinGhost, kColourPlateGhost};
}  // namespace Event

namespace EventInfo {
inline constexpr int kOff = 0;
inline constexpr int kOn = 1;
}  // namespace EventInfo

namespace Hint {
inline constexpr int kNoHint = 0;
inline constexpr int kPictureBookGhost = 1;
inline constexpr int kMugGhost = 2;
inline constexpr int kBookshelfLock = 3;
inline constexpr int kSceneEvent4 = 4;
inline constexpr int kSceneEvent5 = 5;
inline constexpr int kSceneEvent6 = 6;
inline constexpr int kMemoDialLock = 7;
inline constexpr int kGaugeLock = 8;
inline constexpr int kMirrorGhost = 9;
inline constexpr int kColourPlateGhost = 10;
inline constexpr int kWindowLock = 11;
inline constexpr int kPumpkinGhost = 12;
inline constexpr int kSecondPumpkinGhost = 13;
inline constexpr int kPumpkinTowerLock = 14;
inline constexpr int kCandlePuzzle = 15;
inline constexpr int kDrawerLock = 16;
inline constexpr int kKeyhole = 17;
inline constexpr int kGhostPictureLock = 18;
inline constexpr int kEggsBroken = 19;
inline constexpr int kEggWheelLock = 20;
inline constexpr int kHatsPlaced = 21;
inline constexpr int kCrystalsPlaced = 22;
}  // namespace Hint

namespace HintInfo {
inline constexpr int kOff = 0;
inline constexpr int kOn = 1;
}  // namespace HintInfo

namespace Language {
inline constexpr int kEnglish = 0;
inline constexpr int kJapanese = 1;
inline constexpr int kChineseSimplified = 2;
inline constexpr int kChineseTraditional = 3;
inline constexpr int kKorean = 4;
inline constexpr int kSpanish = 5;
inline constexpr int kGerman = 6;
inline constexpr int kFrench = 7;
inline constexpr int kRussian = 8;
inline constexpr int kItalian = 9;
inline constexpr int kPortuguese = 10;
inline constexpr int kArabic = 11;
/// The code handed to the localization facility, by language number.
inline constexpr std::array<const char*, 12> kCodes = {"en", "ja", "zh-CN", "zh-TW", "ko", "es",
                                                       "de", "fr", "ru",    "it",    "pt", "ar"};
}  // namespace Language

namespace ZoomItemType {
inline constexpr int kGetItem = 0;
inline constexpr int kZoomItem = 1;
}  // namespace ZoomItemType

namespace EggBreak {
inline constexpr int kOff = 0;
inline constexpr int kOn = 1;
}  // namespace EggBreak

namespace Curtain {
inline constexpr int kClose = 0;
inline constexpr int kOpen = 1;
}  // namespace Curtain

namespace CandleFire {
inline constexpr int kOff = 0;
inline constexpr int kOn = 1;
}  // namespace CandleFire

}  // namespace game::Const
