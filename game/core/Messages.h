// Every message the game sends from code, declared once. The strings are the handler names
// the receiving components register, exactly as they are; the constants group them by who
// receives them. tools/codemod/declare_messages.py turns literals at the sends into these
// names, and its --check (a test) fails when a send writes a literal again.
#pragma once

#include <string_view>

namespace game::msg {

// To the interface controller (tag "UIController"): screens, boards and the menu button.
inline constexpr std::string_view DispTitle = "DispTitle";
// Each name is inline constexpr, so all files that include the header share one object. Its text
// is a literal that lasts as long as the program, so a view of it can be kept without copying the
// characters.
inline constexpr std::string_view DispTitleFromMenu = "DispTitleFromMenu";
inline constexpr std::string_view DispGamePlay = "DispGamePlay";
inline constexpr std::string_view UnDispGamePlay = "UnDispGamePlay";
inline constexpr std::string_view DispGameClear = "DispGameClear";
inline constexpr std::string_view DispMenuButton = "DispMenuButton";
inline constexpr std::string_view UnDispMenuButton = "UnDispMenuButton";
inline constexpr std::string_view DispMenuBoard = "DispMenuBoard";
inline constexpr std::string_view DispHowToPlayBoard = "DispHowToPlayBoard";
inline constexpr std::string_view DispLanguageBoard = "DispLanguageBoard";
inline constexpr std::string_view DispSpecialThanksBoard = "DispSpecialThanksBoard";
inline constexpr std::string_view DispSoundBoard = "DispSoundBoard";
inline constexpr std::string_view DispTestSkipBoard = "DispTestSkipBoard";
inline constexpr std::string_view DispNewGameKakuninBoard = "DispNewGameKakuninBoard";
inline constexpr std::string_view DispHintBoard = "DispHintBoard";
inline constexpr std::string_view DispAlbumBoard = "DispAlbumBoard";
inline constexpr std::string_view DispAnswerBoard = "DispAnswerBoard";
inline constexpr std::string_view DispZoomItemBoard = "DispZoomItemBoard";
inline constexpr std::string_view DispZoomObakeBookBoard = "DispZoomObakeBookBoard";
inline constexpr std::string_view DispDebugUI = "DispDebugUI";
inline constexpr std::string_view DispTransferBoard = "DispTransferBoard";
inline constexpr std::string_view DispTransferCodeBoard = "DispTransferCodeBoard";
// The route table below is written by hand and not derived from these constants, so a name added
// to this group also needs its own "UIController" row there.
inline constexpr std::string_view DispEnterCodeBoard = "DispEnterCodeBoard";

// To the game controller (tag "GameController"): the saved state, items and turning.
inline constexpr std::string_view GameStart = "GameStart";
// The argument is an event number, used as an index into eventInfo. The controller switches that
// flag on, writes the flags and then asks for the saved game to be kept. There is no value to pass
// for switching an event off.
inline constexpr std::string_view SaveEventInfo = "SaveEventInfo";
// The argument is a hint number, used as an index into hintInfo. Sending it again for a hint that
// is already on does nothing, so a sender need not check first.
inline constexpr std::string_view SaveHintInfo = "SaveHintInfo";
// Takes no item number: the controller writes the item states just as they stand in GameState, so
// a sender that changes itemInfo directly must do so before sending this.
inline constexpr std::string_view SaveItemInfo = "SaveItemInfo";
// Used on two legs of one path. The controller receives it with an item number, plays the pickup
// sound, stores the state, and then sends the same text on to the item bar. Sending it straight to
// the bar would skip the sound and the saving.
inline constexpr std::string_view GetItem = "GetItem";
// Also travels twice, first to the controller, which marks the item deleted and saves, and then
// under the same text to the item bar.
inline constexpr std::string_view DeleteItem = "DeleteItem";
// The controller changes no state for this one; it passes it on to the item bar under another
// name, ClearFrameImage.
inline constexpr std::string_view ClearItemFrame = "ClearItemFrame";
// Turns one position down and wraps at the end of the row: from position 3 to 2, and from 1 to 5.
inline constexpr std::string_view LeftButtonProc = "LeftButtonProc";
// Turns one position up and wraps the other way: from position 3 to 4, and from 5 to 1.
inline constexpr std::string_view RightButtonProc = "RightButtonProc";
// Also silences the ghost voice, but only if the music was playing; with the music already stopped
// the controller returns before it touches the voice.
inline constexpr std::string_view StopMusic = "StopMusic";
// Stops the ghost voice and leaves the music running. The timer keeps its value but no longer
// advances, and the controller then asks for no further wake-up.
inline constexpr std::string_view StopSpotSound = "StopSpotSound";

// To the application controller (tag "ApplicationController").
inline constexpr std::string_view DeleteDataProc = "DeleteDataProc";

// To the sound player (tag "AudioMixerController").
inline constexpr std::string_view InitSoundVolume = "InitSoundVolume";
inline constexpr std::string_view MuteSoundVolume = "MuteSoundVolume";
inline constexpr std::string_view UnmuteSoundVolume = "UnmuteSoundVolume";
inline constexpr std::string_view SetMusicVolume = "SetMusicVolume";
inline constexpr std::string_view SetEffectVolume = "SetEffectVolume";
inline constexpr std::string_view PlayTapSound = "PlayTapSound";
inline constexpr std::string_view PlaySystemButtonTapSound = "PlaySystemButtonTapSound";
inline constexpr std::string_view PlayButtonTapSound = "PlayButtonTapSound";
// The controller plays this itself while handling GetItem, so a sender of GetItem that also sends
// this would ask for the sound twice. Returning an item to the bar does not play it.
inline constexpr std::string_view PlayGetItemSound = "PlayGetItemSound";
inline constexpr std::string_view PlayUnlockKeySound = "PlayUnlockKeySound";
inline constexpr std::string_view PlayLockKeySound = "PlayLockKeySound";
inline constexpr std::string_view PlayBookTurnPageSound = "PlayBookTurnPageSound";
inline constexpr std::string_view PlayOpenMemoSound = "PlayOpenMemoSound";
inline constexpr std::string_view PlayOpenShikakeSound = "PlayOpenShikakeSound";
inline constexpr std::string_view PlayOpenDoorSound = "PlayOpenDoorSound";
inline constexpr std::string_view PlayCutScissorsSound = "PlayCutScissorsSound";
inline constexpr std::string_view PlayBreakEggSound = "PlayBreakEggSound";
inline constexpr std::string_view PlayKnockingWallSound = "PlayKnockingWallSound";
inline constexpr std::string_view PlayOpenCurtainSound = "PlayOpenCurtainSound";
inline constexpr std::string_view PlayWipeSound = "PlayWipeSound";
// Sent by the controller's update() whenever its voice timer reaches 40 seconds, and not in answer
// to a tap.
inline constexpr std::string_view PlayObakeVoiceSound = "PlayObakeVoiceSound";
inline constexpr std::string_view PlayWrongTrySound = "PlayWrongTrySound";
inline constexpr std::string_view PlayNotYetSound = "PlayNotYetSound";
inline constexpr std::string_view PlaySolveSound = "PlaySolveSound";
inline constexpr std::string_view PlayCandleLightSound = "PlayCandleLightSound";
inline constexpr std::string_view PlayClearJingle = "PlayClearJingle";

// To the notice line over the room (tag "NoticeLine").
inline constexpr std::string_view ShowNotice = "ShowNotice";

// To the candle effects (tag "EffectController").
inline constexpr std::string_view DispCandleEffect410 = "DispCandleEffect410";
inline constexpr std::string_view DispCandleEffect440 = "DispCandleEffect440";
inline constexpr std::string_view DispCandleEffect445 = "DispCandleEffect445";
inline constexpr std::string_view DispCandleEffect445Candle1 = "DispCandleEffect445Candle1";
inline constexpr std::string_view DispCandleEffect445Candle2 = "DispCandleEffect445Candle2";
inline constexpr std::string_view DispCandleEffect445Candle3 = "DispCandleEffect445Candle3";
// The controller sends this at the start of every change of wall, before it looks at the new
// position. DispCandleEffect410 follows only for wall 4, so the order matters: the other way round
// would remove the effect just asked for.
inline constexpr std::string_view DeleteCandleEffect = "DeleteCandleEffect";

// To the privacy consent (tag "ConsentController").
inline constexpr std::string_view RequestConsentInfoUpdate = "RequestConsentInfoUpdate";
inline constexpr std::string_view OnConsentFormAnswer = "OnConsentFormAnswer";

// To every wall (tags "PanelWall1" to "PanelWall5").
inline constexpr std::string_view OnScreenButton = "OnScreenButton";
// The walls carry five different tags, so one send reaches the objects of one wall only; clearing
// all of them takes a send to each tag.
inline constexpr std::string_view ClearScreen = "ClearScreen";
// Sent to the five wall tags in turn when a game starts, before the controller places the wall
// container and starts the music. A handler therefore runs while nowScreenNo may still hold its
// earlier value.
inline constexpr std::string_view GameStartInitProc = "GameStartInitProc";

// To every movement button (tag "MoveButton").
inline constexpr std::string_view HideButton = "HideButton";
inline constexpr std::string_view UnHideButton = "UnHideButton";

// To the title's ghosts (tag "TitleObake").
inline constexpr std::string_view DispTitleObake = "DispTitleObake";
inline constexpr std::string_view UnDispTitleObake = "UnDispTitleObake";

// To the menu's music button (tag "MenuMusicButton").
inline constexpr std::string_view SetButtonImage = "SetButtonImage";

// To screen 300 (tag "Screen300").
inline constexpr std::string_view SetObakeImage = "SetObakeImage";

// To screen 460 (tag "Screen460").
inline constexpr std::string_view OpenPumpkin = "OpenPumpkin";

// To objects the sender holds: the item bar, a lock, a board, the hint pages, a title ghost.
// The item bar also gets getItem and deleteItem, declared with the game controller.
inline constexpr std::string_view ClearFrameImage = "ClearFrameImage";
// Follows returnItemToBar(), which sets the item back to held. Unlike GetItem it comes without the
// pickup sound and without the request to keep the saved game.
inline constexpr std::string_view GetAgainItem = "GetAgainItem";
// By the time the bar gets this from the controller, the item is stored as held, not as gone.
inline constexpr std::string_view UseItem = "UseItem";
// The controller stores the item as put before the bar gets this, so the bar's handler can already
// read the new state.
inline constexpr std::string_view PutItem = "PutItem";
// The number sent along is a slot of the bar, not an item number, although it passes through the
// same helper as the item messages. The controller receives the request as ChangeItemImage and
// saves nothing for it.
inline constexpr std::string_view SetItemField = "SetItemField";
inline constexpr std::string_view DispItem = "DispItem";
inline constexpr std::string_view UnlockKey = "UnlockKey";
inline constexpr std::string_view DestroyBoard = "DestroyBoard";
inline constexpr std::string_view DispObake = "DispObake";
inline constexpr std::string_view RunawayObake = "RunawayObake";
// Not to be mixed up with LeftButtonProc: this goes to an object the sender holds, while that one
// goes to the game controller and turns the room.
inline constexpr std::string_view OnLeftButton = "OnLeftButton";
inline constexpr std::string_view OnRightButton = "OnRightButton";
// The text is spelled differently from the constant. Messages are matched by text, so it can
// change only together with the name the receiver registers.
inline constexpr std::string_view OnAnswerButton = "OnAnserButton";
// Here too the text differs from the constant's name, and the text is what has to equal the
// registered handler name.
inline constexpr std::string_view SetTitleMenuButton = "SetTitleMunuButton";

/// Who receives each message above: the tag of the object it is sent to, or "" when the sender
/// holds the receiving object itself. The tests check each against the components that the
/// scene data puts on objects with that tag.
struct Route {
    // Empty marks a message whose receiver cannot be looked up by tag, such as the item bar, which
    // the controller reaches through its own reference.
    std::string_view tag;
    std::string_view message;
};
// One row stands for one pair of tag and message, so a message sent to several tags takes several
// rows: ClearScreen has five, one for each wall. GetItem and DeleteItem are listed only under
// "GameController", although the controller forwards both to the item bar, so the rows do not show
// every hop. Using the constants rather than literals makes a misspelled name fail to compile; a
// misspelled tag still compiles.
inline constexpr Route kRoutes[] = {
    {"UIController", DispTitle},
    {"UIController", DispTitleFromMenu},
    {"UIController", DispGamePlay},
    {"UIController", UnDispGamePlay},
    {"UIController", DispGameClear},
    {"UIController", DispMenuButton},
    {"UIController", UnDispMenuButton},
    {"UIController", DispMenuBoard},
    {"UIController", DispHowToPlayBoard},
    {"UIController", DispLanguageBoard},
    {"UIController", DispSpecialThanksBoard},
    {"UIController", DispSoundBoard},
    {"UIController", DispTestSkipBoard},
    {"UIController", DispNewGameKakuninBoard},
    {"UIController", DispHintBoard},
    {"UIController", DispAlbumBoard},
    {"UIController", DispAnswerBoard},
    {"UIController", DispZoomItemBoard},
    {"UIController", DispZoomObakeBookBoard},
    {"UIController", DispDebugUI},
    {"UIController", DispTransferBoard},
    {"UIController", DispTransferCodeBoard},
    {"UIController", DispEnterCodeBoard},
    {"GameController", GameStart},
    {"GameController", SaveEventInfo},
    {"GameController", SaveHintInfo},
    {"GameController", SaveItemInfo},
    {"GameController", GetItem},
    {"GameController", DeleteItem},
    {"GameController", ClearItemFrame},
    {"GameController", LeftButtonProc},
    {"GameController", RightButtonProc},
    {"GameController", StopMusic},
    {"GameController", StopSpotSound},
    {"ApplicationController", DeleteDataProc},
    {"AudioMixerController", InitSoundVolume},
    {"AudioMixerController", MuteSoundVolume},
    {"AudioMixerController", UnmuteSoundVolume},
    {"AudioMixerController", SetMusicVolume},
    {"AudioMixerController", SetEffectVolume},
    {"AudioMixerController", PlayTapSound},
    {"AudioMixerController", PlaySystemButtonTapSound},
    {"AudioMixerController", PlayButtonTapSound},
    {"AudioMixerController", PlayGetItemSound},
    {"AudioMixerController", PlayUnlockKeySound},
    {"AudioMixerController", PlayLockKeySound},
    {"AudioMixerController", PlayBookTurnPageSound},
    {"AudioMixerController", PlayOpenMemoSound},
    {"AudioMixerController", PlayOpenShikakeSound},
    {"AudioMixerController", PlayOpenDoorSound},
    {"AudioMixerController", PlayCutScissorsSound},
    {"AudioMixerController", PlayBreakEggSound},
    {"AudioMixerController", PlayKnockingWallSound},
    {"AudioMixerController", PlayOpenCurtainSound},
    {"AudioMixerController", PlayWipeSound},
    {"AudioMixerController", PlayObakeVoiceSound},
    {"AudioMixerController", PlayWrongTrySound},
    {"AudioMixerController", PlayNotYetSound},
    {"AudioMixerController", PlaySolveSound},
    {"AudioMixerController", PlayCandleLightSound},
    {"AudioMixerController", PlayClearJingle},
    {"NoticeLine", ShowNotice},
    {"EffectController", DispCandleEffect410},
    {"EffectController", DispCandleEffect440},
    {"EffectController", DispCandleEffect445},
    {"EffectController", DispCandleEffect445Candle1},
    {"EffectController", DispCandleEffect445Candle2},
    {"EffectController", DispCandleEffect445Candle3},
    {"EffectController", DeleteCandleEffect},
    {"ConsentController", RequestConsentInfoUpdate},
    {"ConsentController", OnConsentFormAnswer},
    {"PanelWall1", OnScreenButton},
    {"PanelWall2", OnScreenButton},
    {"PanelWall3", OnScreenButton},
    {"PanelWall4", OnScreenButton},
    {"PanelWall5", OnScreenButton},
    {"PanelWall1", ClearScreen},
    {"PanelWall2", ClearScreen},
    {"PanelWall3", ClearScreen},
    {"PanelWall4", ClearScreen},
    {"PanelWall5", ClearScreen},
    {"PanelWall1", GameStartInitProc},
    {"PanelWall2", GameStartInitProc},
    {"PanelWall3", GameStartInitProc},
    {"PanelWall4", GameStartInitProc},
    {"PanelWall5", GameStartInitProc},
    {"MoveButton", HideButton},
    {"MoveButton", UnHideButton},
    {"TitleObake", DispTitleObake},
    {"TitleObake", UnDispTitleObake},
    {"MenuMusicButton", SetButtonImage},
    {"Screen300", SetObakeImage},
    {"Screen460", OpenPumpkin},
    {"", ClearFrameImage},
    {"", GetAgainItem},
    {"", UseItem},
    {"", PutItem},
    {"", SetItemField},
    {"", DispItem},
    {"", UnlockKey},
    {"", DestroyBoard},
    {"", DispObake},
    {"", RunawayObake},
    {"", OnLeftButton},
    {"", OnRightButton},
    {"", OnAnswerButton},
    {"", SetTitleMenuButton},
};

}  // namespace game::msg
