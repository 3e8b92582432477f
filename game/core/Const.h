// The numbers and names the whole game shares. They are part of the saved-game format
// (positions in stored digit strings, item numbers in the bar's slots, language numbers), so
// they must never be renumbered.
#pragma once

#include <array>

namespace game::Const {

namespace StoreKey {
// The texts are what saved games are filed under. Changing one makes the old value unfindable, and
// loading then falls back to its default.
inline constexpr const char* VersionNo = "VersionNo";
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* MusicVolume = "MusicVolume";
inline constexpr const char* EffectVolume = "EffectVolume";
inline constexpr const char* SaveGameOn = "SaveGameOn";
// Stored as a digit string, like HintInfo, ItemInfo, TamagoStatus and CandleStatus. The lengths
// are 30, 30, 20, 4 and 3 digits, in the order EventInfo, HintInfo, ItemInfo, TamagoStatus,
// CandleStatus.
inline constexpr const char* EventInfo = "EventInfo";
inline constexpr const char* HintInfo = "HintInfo";
inline constexpr const char* ItemInfo = "ItemInfo";
// Indexed by slot from 0, so slot 0 is filed under "Item1". The length has to match itemTBL, whose
// size drives the loops over these keys.
inline constexpr std::array<const char*, 6> Item = {"Item1", "Item2", "Item3", "Item4", "Item5", "Item6"};
inline constexpr const char* Language = "Language";
inline constexpr const char* PanelWallNo = "PanelWallNo";
// A key separate from EventInfo. ApplicationController also uses the same spelling as the name of
// a message to the GameController, which is not a use of this key.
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
}  // namespace StoreKey

namespace Sound {
inline constexpr int SOUND_OFF = 0;
inline constexpr int SOUND_ON = 1;
}  // namespace Sound

namespace SaveGame {
// Also the value when the key is missing, and after DeleteDataProc.
inline constexpr int DATA_NASHI = 0;
inline constexpr int DATA_ARI = 1;
}  // namespace SaveGame

namespace Item {
// Item numbers are indexes into itemInfo and are also what the bar's slots store. As 0 is a real
// item, an empty slot needs a different mark.
inline constexpr int LAST_KEY = 0;
inline constexpr int HOUKI = 1;
inline constexpr int MEMO1 = 2;
inline constexpr int MEMO2 = 3;
inline constexpr int MEMO = 4;
inline constexpr int HANKACHI = 5;
inline constexpr int HASAMI = 6;
inline constexpr int MATCH = 7;
// When this item is used up, loading makes sure that Event::SHIKAKE17 is on.
inline constexpr int KEY1 = 8;
inline constexpr int HAMMER = 9;
inline constexpr int HAT = 10;
inline constexpr int CRYSTAL_WHITE = 11;
inline constexpr int CRYSTAL_RED = 12;
inline constexpr int CRYSTAL_YELLOW = 13;
inline constexpr int CRYSTAL_BLUE = 14;
inline constexpr int COUNT = 15;  // items that exist; the state array has room for 20
}  // namespace Item

namespace ItemInfo {
// These states are stored as one character per item, so each must stay within 0 to 9. This one is
// also the default for a missing or unreadable digit.
inline constexpr int NO_ITEM = 0;
inline constexpr int GET_ITEM = 1;
inline constexpr int SELECT_ITEM = 2;
inline constexpr int PUT_ITEM = 3;
inline constexpr int ZOOM_ITEM = 4;
// The highest value a single digit can hold. Loading takes it as proof that a key has been used.
inline constexpr int DELETE_ITEM = 9;
}  // namespace ItemInfo

namespace Event {
// Event numbers are positions in eventInfo. 0 to 24 are named, out of 30 places.
inline constexpr int DOOR = 0;
inline constexpr int SHIKAKE1 = 1;
inline constexpr int SHIKAKE2 = 2;
inline constexpr int SHIKAKE3 = 3;
inline constexpr int SHIKAKE4 = 4;
inline constexpr int SHIKAKE5 = 5;
inline constexpr int SHIKAKE6 = 6;
inline constexpr int SHIKAKE7 = 7;
inline constexpr int SHIKAKE8 = 8;
inline constexpr int SHIKAKE9 = 9;
inline constexpr int SHIKAKE10 = 10;
inline constexpr int SHIKAKE11 = 11;
inline constexpr int SHIKAKE12 = 12;
inline constexpr int SHIKAKE13 = 13;
inline constexpr int SHIKAKE14 = 14;
// If this event is on while Hint::SHIKAKE16 is off, loading turns that hint on and saves it.
inline constexpr int SHIKAKE15 = 15;
inline constexpr int SHIKAKE16 = 16;
inline constexpr int SHIKAKE17 = 17;
inline constexpr int SHIKAKE18 = 18;
inline constexpr int SHIKAKE19 = 19;
inline constexpr int SHIKAKE20 = 20;
inline constexpr int SHIKAKE21 = 21;
inline constexpr int SHIKAKE22 = 22;
inline constexpr int SHIKAKE23 = 23;
inline constexpr int SHIKAKE24 = 24;
/// The six ghosts hidden in the room, in the order the title and screen 300 show them.
inline constexpr std::array<int, 6> GHOSTS = {SHIKAKE12, SHIKAKE1, SHIKAKE9, SHIKAKE2, SHIKAKE13, SHIKAKE10};
}  // namespace Event

namespace EventInfo {
// The fallback for missing or unreadable digits, so a damaged position reads as not yet done.
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
}  // namespace EventInfo

namespace Hint {
// Hints index hintInfo, a different array from eventInfo. Names shared with Event have the same
// number, but position 0 is the door there, and events 23 and 24 have no hint here.
inline constexpr int NO_USE = 0;
inline constexpr int SHIKAKE1 = 1;
inline constexpr int SHIKAKE2 = 2;
inline constexpr int SHIKAKE3 = 3;
inline constexpr int SHIKAKE4 = 4;
inline constexpr int SHIKAKE5 = 5;
inline constexpr int SHIKAKE6 = 6;
inline constexpr int SHIKAKE7 = 7;
inline constexpr int SHIKAKE8 = 8;
inline constexpr int SHIKAKE9 = 9;
inline constexpr int SHIKAKE10 = 10;
inline constexpr int SHIKAKE11 = 11;
inline constexpr int SHIKAKE12 = 12;
inline constexpr int SHIKAKE13 = 13;
inline constexpr int SHIKAKE14 = 14;
inline constexpr int SHIKAKE15 = 15;
inline constexpr int SHIKAKE16 = 16;
inline constexpr int SHIKAKE17 = 17;
inline constexpr int SHIKAKE18 = 18;
inline constexpr int SHIKAKE19 = 19;
inline constexpr int SHIKAKE20 = 20;
inline constexpr int SHIKAKE21 = 21;
inline constexpr int SHIKAKE22 = 22;
}  // namespace Hint

namespace HintInfo {
// Like the event flags, a hint falls back to this when its digit cannot be read.
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
}  // namespace HintInfo

namespace Language {
// Language numbers index CODES, so the order of both must match: 4 is KOREAN and CODES[4] is "ko".
// English is also the result for a device language that is not recognised.
inline constexpr int ENGLISH = 0;
inline constexpr int JAPANESE = 1;
inline constexpr int CHINESE_SIMPLIFIED = 2;
inline constexpr int CHINESE_TRADITIONAL = 3;
inline constexpr int KOREAN = 4;
inline constexpr int SPANISH = 5;
inline constexpr int GERMAN = 6;
inline constexpr int FRENCH = 7;
inline constexpr int RUSSIAN = 8;
inline constexpr int ITALIAN = 9;
inline constexpr int PORTUGUESE = 10;
// The last index of CODES. A further language would take 12 and add its code at the end, leaving
// stored numbers valid.
inline constexpr int ARABIC = 11;
/// The code handed to the localization facility, by language number.
inline constexpr std::array<const char*, 12> CODES = {"en", "ja", "zh-CN", "zh-TW", "ko", "es",
                                                      "de", "fr", "ru",    "it",    "pt", "ar"};
}  // namespace Language

namespace ZoomItemType {
// Not interchangeable with ItemInfo, which has the same names with other values: GET_ITEM is 1
// there and ZOOM_ITEM is 4.
inline constexpr int GET_ITEM = 0;
inline constexpr int ZOOM_ITEM = 1;
}  // namespace ZoomItemType

namespace TamagoStatusBreak {
// The start value of all four tamagoStatus elements, each stored as one digit.
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
}  // namespace TamagoStatusBreak

namespace Curtain {
// Stored as a plain integer under one key per curtain, not as a digit string.
inline constexpr int CLOSE = 0;
inline constexpr int OPEN = 1;
}  // namespace Curtain

namespace CandleFire {
// The start value of all three candleStatus elements, and what an unreadable digit becomes.
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
}  // namespace CandleFire

}  // namespace game::Const
