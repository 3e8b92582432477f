// The router of the game's views (title, room, clear) and of every board, which it builds
// from its template on the right layer at the right height for the screen shape.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/inventory/ZoomItemInfo.h"

namespace game {

class UIController final : public eng::Behaviour<UIController> {
public:
    static constexpr const char* kTypeName = "UIController";
    static void handlers(eng::HandlerTable<UIController>& t);
    void reflect(eng::Reflector& r) override;

    eng::ObjectRef panelWalls_;
    eng::ObjectRef titleView_;
    eng::ObjectRef titleUi_;
    eng::ObjectRef titleButton_;
    eng::ObjectRef game_;
    eng::ObjectRef topBg_;
    eng::ObjectRef bottomBg_;
    eng::ObjectRef clearView_;
    eng::ObjectRef menuButton_;
    eng::ObjectRef canvasParent_;
    eng::ObjectRef canvasUiParent_;
    // The messaging-app banners of the title and of the clear view, and what the clear view's
    // banner moves.
    eng::ObjectRef line_;
    eng::ObjectRef lineBanner_;
    eng::ObjectRef clearButton_;
    eng::ObjectRef clearText_;
    // Board templates by name below templates/.
    std::string menuBoard_ = "boards/MenuBoard";
    std::string howToPlayBoard_ = "boards/HowToPlayBoard";
    std::string languageBoard_ = "boards/LanguageBoard";
    std::string specialThanksBoard_ = "boards/SpecialThanksBoard";
    std::string soundBoard_ = "boards/SoundBoard";
    std::string testSkipBoard_ = "boards/TestSkipBoard";
    std::string zoomItemBoard_ = "boards/ZoomItemBoard";
    std::string zoomMemoBoard_ = "boards/ZoomMemoBoard";
    std::string zoomBookBoard_ = "boards/ZoomBookBoard";
    std::string zoomGhostBookBoard_ = "boards/ZoomObakeBookBoard";
    std::string newGameConfirmBoard_ = "boards/NewGameKakuninBoard";
    std::string hintBoard_ = "boards/HintBoard";
    std::string answerBoard_ = "boards/AnswerBoard";
    std::string albumBoard_ = "boards/AlbumBoard";
    std::string debugUi_ = "boards/DebugUI";
    std::string transferBoard_ = "boards/TransferBoard";
    std::string transferCodeBoard_ = "boards/TransferCodeBoard";
    std::string enterCodeBoard_ = "boards/EnterCodeBoard";

    void showTitle();
    void showTitleFromMenu() { showTitle(); }
    void showGamePlay();
    void hideGamePlay();
    void showGameClear();
    void showMenuButton();
    void hideMenuButton();
    void showMenuBoard() { interfaceBoard(menuBoard_); }
    void showHowToPlayBoard() { interfaceBoard(howToPlayBoard_); }
    void showLanguageBoard() { interfaceBoard(languageBoard_); }
    void showSpecialThanksBoard() { interfaceBoard(specialThanksBoard_); }
    void showSoundBoard() { interfaceBoard(soundBoard_); }
    void showTestSkipBoard() { interfaceBoard(testSkipBoard_); }
    void showNewGameConfirmBoard() { interfaceBoard(newGameConfirmBoard_); }
    void showHintBoard() { interfaceBoard(hintBoard_); }
    void showAlbumBoard() { interfaceBoard(albumBoard_); }
    void showAnswerBoard();
    void showZoomItemBoard(const ZoomItemInfo& info);
    void showZoomMemoBoard() { roomBoard(zoomMemoBoard_); }
    void showZoomBookBoard() { roomBoard(zoomBookBoard_); }
    void showGhostBookBoard() { roomBoard(zoomGhostBookBoard_); }
    void showDebugUi();
    void showTransferBoard() { interfaceBoard(transferBoard_); }
    void showTransferCodeBoard() { interfaceBoard(transferCodeBoard_); }
    void showEnterCodeBoard() { interfaceBoard(enterCodeBoard_); }

    // The messaging-app banners, switched on by the file on our server saying exactly "1".
    static constexpr const char* kLineSwitchPath = "escape/LineControll.txt";
    static constexpr std::size_t kLineSwitchMaxBytes = 64 * 1024;
    void showLineBannerLater();
    void showLineBanner();
    void setLineBannerLater();
    void setLineBanner();
    /// Japanese, Chinese (any script) or Korean.
    static bool isLineLanguage(const std::string& systemLanguage);

private:
    eng::Object* interfaceBoard(const std::string& name);
    /// A board on the room layer, which moves and scales with the wall view.
    eng::Object* roomBoard(const std::string& name);
    static void show(const eng::ObjectRef& ref, bool on);
    /// "ClearScreen" to the five walls, whether the room is shown or not.
    void closeOpenScreens();
    /// Hides `banner`, fetches the switch file and runs `then` when it says "1".
    void fetchLineSwitch(const eng::ObjectRef& banner, void (UIController::*then)());

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

protected:
    void onDestroy() override { *alive_ = false; }
};

}  // namespace game
