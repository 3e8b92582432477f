/*
 * Connects the game's own classes to the engine, in two steps that can be used apart. The first
 * gives a component registry the game's component types and needs nothing but that registry. The
 * second takes a whole engine, runs the first on the engine's registry, then builds the game's
 * shared objects among the engine's services out of its store, log and assets. Of the game headers
 * included here, those for the state, the saving, the album, the puzzle table and the room layouts
 * serve that second step; the others each bring in a component to register.
 */
#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "game/album/AlbumBoard.h"
#include "game/album/AlbumButton.h"
#include "game/album/CameraButton.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameState.h"
#include "game/core/GameplayController.h"
#include "game/core/PuzzleTable.h"
#include "game/core/SaveGame.h"
#include "game/debug/DebugConsole.h"
#include "game/debug/DebugLoadButton.h"
#include "game/debug/DebugOverlay.h"
#include "game/debug/DebugPage.h"
#include "game/debug/DebugSaveButton.h"
#include "game/debug/DebugSheetController.h"
#include "game/debug/TestSkipBoard.h"
#include "game/demo/DemoBoard.h"
#include "game/display/AspectCamera.h"
#include "game/display/CoverParent.h"
#include "game/display/RoomLayout.h"
#include "game/display/SetCanvasScale.h"
#include "game/hints/Answer7Page.h"
#include "game/hints/AnswerBase.h"
#include "game/hints/AnswerBoard.h"
#include "game/hints/HintAnswerButton.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintBoard.h"
#include "game/hints/HintButton.h"
#include "game/hints/HintLeftButton.h"
#include "game/hints/HintRightButton.h"
#include "game/hints/HintTapImage.h"
#include "game/inventory/ItemBar.h"
#include "game/inventory/ZoomBookBoard.h"
#include "game/inventory/ZoomGhostBookBoard.h"
#include "game/inventory/ZoomItemBoard.h"
#include "game/inventory/ZoomMemoBoard.h"
#include "game/links/HalvoBannerButton.h"
#include "game/links/LineButton.h"
#include "game/links/PromoBannerButton.h"
#include "game/locale/LanguageBoard.h"
#include "game/locale/LanguageButton.h"
#include "game/privacy/ConsentController.h"
#include "game/privacy/ConsentFormOverlay.h"
#include "game/privacy/GDPRConsentFormButton.h"
#include "game/privacy/PrivacyPolicyButton.h"
#include "game/puzzles/Arrangement.h"
#include "game/puzzles/CodeLock.h"
#include "game/puzzles/SequenceLock.h"
#include "game/puzzles/UseItemSpot.h"
#include "game/room/BackButton.h"
#include "game/room/GetItemButton.h"
#include "game/room/LeftButton.h"
#include "game/room/LockImage.h"
#include "game/room/MoveButton.h"
#include "game/room/PanelWall1.h"
#include "game/room/PanelWall2.h"
#include "game/room/PanelWall3.h"
#include "game/room/PanelWall4.h"
#include "game/room/PanelWall5.h"
#include "game/room/PanelWallCanvas.h"
#include "game/room/RightButton.h"
#include "game/room/ScreenButton.h"
#include "game/room/SolvedStateImage.h"
#include "game/room/UseKeyButton.h"
#include "game/screens/CandleFlame.h"
#include "game/screens/CandleImage.h"
#include "game/screens/EffectController.h"
#include "game/screens/Screen100.h"
#include "game/screens/Screen110.h"
#include "game/screens/Screen120.h"
#include "game/screens/Screen140.h"
#include "game/screens/Screen200.h"
#include "game/screens/Screen210.h"
#include "game/screens/Screen211.h"
#include "game/screens/Screen220.h"
#include "game/screens/Screen230.h"
#include "game/screens/Screen231.h"
#include "game/screens/Screen260.h"
#include "game/screens/Screen270.h"
#include "game/screens/Screen300.h"
#include "game/screens/Screen310.h"
#include "game/screens/Screen320.h"
#include "game/screens/Screen380.h"
#include "game/screens/Screen391.h"
#include "game/screens/Screen410.h"
#include "game/screens/Screen420.h"
#include "game/screens/Screen421.h"
#include "game/screens/Screen440.h"
#include "game/screens/Screen445.h"
#include "game/screens/Screen450.h"
#include "game/screens/Screen460.h"
#include "game/screens/Screen470.h"
#include "game/screens/Screen480.h"
#include "game/sound/AudioMixerController.h"
#include "game/sound/HapticsButton.h"
#include "game/sound/MusicButton.h"
#include "game/sound/SoundBoard.h"
#include "game/ui/ClearButtons.h"
#include "game/ui/ClearLayout.h"
#include "game/ui/ClearedMark.h"
#include "game/ui/EnterCodeBoard.h"
#include "game/ui/HowToPlayBoard.h"
#include "game/ui/HowToPlayButton.h"
#include "game/ui/HowToPlayPage1.h"
#include "game/ui/HowToPlayPage2.h"
#include "game/ui/HowToPlayPage3.h"
#include "game/ui/HowToPlayPage4.h"
#include "game/ui/HowToPlayPage5.h"
#include "game/ui/LoadGameButton.h"
#include "game/ui/MenuBoard.h"
#include "game/ui/MenuButton.h"
#include "game/ui/MenuMusicButton.h"
#include "game/ui/NewGameConfirmBoard.h"
#include "game/ui/NoticeLine.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/SpecialThanksBoard.h"
#include "game/ui/StartButton.h"
#include "game/ui/TitleArt.h"
#include "game/ui/TitleGhost1.h"
#include "game/ui/TitleGhost2.h"
#include "game/ui/TitleGhost3.h"
#include "game/ui/TitleGhost4.h"
#include "game/ui/TitleGhost5.h"
#include "game/ui/TitleGhost6.h"
#include "game/ui/TitleGhosts.h"
#include "game/ui/TitleInterface.h"
#include "game/ui/TitleStartButtons.h"
#include "game/ui/TopBar.h"
#include "game/ui/TransferBoard.h"
#include "game/ui/TransferCodeBoard.h"
#include "game/ui/UIController.h"

namespace game {

// Each call passes a type and no name or other argument, so whatever the registry has to know
// about a component must come from the class itself. Each class is listed once. A new component
// needs its header included above and a line here; a class that is only included still compiles,
// but this function does not make it known to the registry. No service is touched, so a caller
// with just a registry can use this without installing the game.
void registerGameComponents(eng::ComponentRegistry& registry) {
    registry.add<ApplicationController>();
    registry.add<GameplayController>();
    registry.add<AspectCamera>();
    registry.add<SetCanvasScale>();
    registry.add<CoverParent>();
    // The walls are five separate classes, not one class with a number. The type is a template
    // argument, fixed when compiling, so a loop over 1 to 5 could not replace these lines.
    registry.add<PanelWall1>();
    registry.add<PanelWall2>();
    registry.add<PanelWall3>();
    registry.add<PanelWall4>();
    registry.add<PanelWall5>();
    registry.add<PanelWallCanvas>();
    registry.add<LeftButton>();
    registry.add<RightButton>();
    registry.add<ScreenButton>();
    registry.add<BackButton>();
    registry.add<UseKeyButton>();
    registry.add<LockImage>();
    registry.add<SolvedStateImage>();
    registry.add<CodeLock>();
    registry.add<SequenceLock>();
    // The screen numbers are part of class names, not positions in a list: 120 is followed by 140,
    // and 320 by 380. Don't derive a count or an index from them.
    registry.add<Screen100>();
    registry.add<Screen110>();
    registry.add<Screen120>();
    registry.add<Screen140>();
    registry.add<Screen200>();
    registry.add<Screen210>();
    registry.add<Screen211>();
    registry.add<Screen220>();
    registry.add<Screen230>();
    registry.add<Screen231>();
    registry.add<Screen260>();
    registry.add<Screen270>();
    // This and the next type come from the puzzles folder, like the two locks above, and stand
    // between screens 270 and 300. The list is not strictly grouped by folder, so search all of it
    // before adding a type.
    registry.add<Arrangement>();
    registry.add<UseItemSpot>();
    registry.add<Screen300>();
    registry.add<Screen310>();
    registry.add<Screen320>();
    registry.add<Screen380>();
    registry.add<Screen391>();
    registry.add<Screen410>();
    registry.add<Screen440>();
    registry.add<Screen445>();
    registry.add<EffectController>();
    registry.add<CandleFlame>();
    registry.add<CandleImage>();
    // Screens 420 and 421 come after 445, so the list is not in numeric order either. A number
    // that seems to be missing may be further down.
    registry.add<Screen420>();
    registry.add<Screen421>();
    registry.add<Screen450>();
    registry.add<Screen460>();
    registry.add<Screen470>();
    registry.add<Screen480>();
    registry.add<GetItemButton>();
    registry.add<MoveButton>();
    registry.add<ItemBar>();
    registry.add<ZoomItemBoard>();
    registry.add<ZoomGhostBookBoard>();
    registry.add<ZoomBookBoard>();
    registry.add<ZoomMemoBoard>();
    registry.add<UIController>();
    registry.add<TitleArt>();
    registry.add<TitleInterface>();
    registry.add<TitleStartButtons>();
    registry.add<ClearedMark>();
    registry.add<StartButton>();
    registry.add<LoadGameButton>();
    registry.add<NewGameConfirmBoard>();
    registry.add<TopBar>();
    registry.add<SaveNotice>();
    registry.add<NoticeLine>();
    registry.add<MenuButton>();
    registry.add<MenuMusicButton>();
    registry.add<MenuBoard>();
    registry.add<SpecialThanksBoard>();
    registry.add<TransferBoard>();
    registry.add<TransferCodeBoard>();
    registry.add<EnterCodeBoard>();
    registry.add<ClearLayout>();
    registry.add<ClearButtons>();
    registry.add<PrivacyPolicyButton>();
    registry.add<ConsentController>();
    registry.add<ConsentFormOverlay>();
    registry.add<GDPRConsentFormButton>();
    registry.add<HalvoBannerButton>();
    registry.add<PromoBannerButton>();
    registry.add<LineButton>();
    // The classes from the debug folder, from here to DebugConsole, are registered like the
    // others: this function checks no build switch or setting before adding them.
    registry.add<TestSkipBoard>();
    registry.add<DebugSaveButton>();
    registry.add<DebugLoadButton>();
    registry.add<DebugOverlay>();
    registry.add<DebugSheetController>();
    registry.add<DebugPage>();
    registry.add<DebugConsole>();
    registry.add<LanguageButton>();
    registry.add<LanguageBoard>();
    registry.add<AudioMixerController>();
    registry.add<SoundBoard>();
    registry.add<MusicButton>();
    registry.add<HapticsButton>();
    registry.add<CameraButton>();
    registry.add<AlbumButton>();
    registry.add<AlbumBoard>();
    // The plural class is a component of its own beside the six numbered ones, so seven types are
    // registered here with names that differ by one character.
    registry.add<TitleGhosts>();
    registry.add<TitleGhost1>();
    registry.add<TitleGhost2>();
    registry.add<TitleGhost3>();
    registry.add<TitleGhost4>();
    registry.add<TitleGhost5>();
    registry.add<TitleGhost6>();
    registry.add<HowToPlayButton>();
    registry.add<HowToPlayBoard>();
    registry.add<HowToPlayPage1>();
    registry.add<HowToPlayPage2>();
    registry.add<HowToPlayPage3>();
    registry.add<HowToPlayPage4>();
    registry.add<HowToPlayPage5>();
    registry.add<DemoBoard>();
    registry.add<HintButton>();
    registry.add<HintBoard>();
    // Despite the ending of its name, this class is registered as a component itself, and so is
    // AnswerBase below.
    registry.add<HintBase>();
    registry.add<HintLeftButton>();
    registry.add<HintRightButton>();
    registry.add<HintAnswerButton>();
    registry.add<HintTapImage>();
    registry.add<AnswerBoard>();
    registry.add<AnswerBase>();
    // The only numbered answer page registered here; there are no lines for pages 1 to 6.
    registry.add<Answer7Page>();
}

// Expects an engine whose store, log and assets can already be used, since they are handed to
// constructors and loaders during this call. The services are built in the order written, and one
// of them takes an earlier one as an argument.
void installGame(eng::Engine& engine) {
    registerGameComponents(engine.components());
    // Built before SaveGame, which takes it as an argument. The reference matters: with a plain
    // GameState variable, SaveGame would be handed a local copy that ends with this function
    // instead of the shared service.
    GameState& state = engine.services().emplace<GameState>();
    engine.services().emplace<SaveGame>(engine.store(), engine.log(), state);
    // Takes no arguments, so nothing passed in this function ties it to its place in the order.
    engine.services().emplace<PhotoAlbum>();
    // The load call finishes before emplace is entered, because arguments are evaluated first. If
    // it threw, no PuzzleTable would be added, while the three services above would already have
    // been.
    engine.services().emplace<PuzzleTable>(PuzzleTable::load(engine.assets(), engine.log()));
    // Built the same way from what its load returns. The service type is the plural RoomLayouts,
    // though its header is named RoomLayout.h.
    engine.services().emplace<RoomLayouts>(RoomLayouts::load(engine.assets(), engine.log()));
}

}  // namespace game
