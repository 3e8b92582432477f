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

    eng::ObjectRef m_PanelWallsObj;
    eng::ObjectRef m_TitleObj;
    eng::ObjectRef m_TitleUIObj;
    eng::ObjectRef m_TitleButtonObj;
    eng::ObjectRef m_GameObj;
    eng::ObjectRef m_TopBGObj;
    eng::ObjectRef m_BottomBGObj;
    eng::ObjectRef m_ClearObj;
    eng::ObjectRef m_MenuButtonObj;
    eng::ObjectRef canvasParent;
    eng::ObjectRef canvasUIParent;
    // The messaging-app banners of the title and of the clear view, and what the clear view's
    // banner moves.
    eng::ObjectRef m_LineObj;
    eng::ObjectRef m_LineBannerObj;
    eng::ObjectRef m_ClearButtonObj;
    eng::ObjectRef m_ClearTextObj;
    // Board templates by name below templates/.
    std::string m_MenuBoard = "boards/MenuBoard";
    std::string m_HowToPlayBoard = "boards/HowToPlayBoard";
    std::string m_LanguageBoard = "boards/LanguageBoard";
    std::string m_SpecialThanksBoard = "boards/SpecialThanksBoard";
    std::string m_SoundBoard = "boards/SoundBoard";
    std::string m_TestSkipBoard = "boards/TestSkipBoard";
    std::string m_ZoomItemBoard = "boards/ZoomItemBoard";
    std::string m_ZoomMemoBoard = "boards/ZoomMemoBoard";
    std::string m_ZoomBookBoard = "boards/ZoomBookBoard";
    std::string m_ZoomObakeBookBoard = "boards/ZoomObakeBookBoard";
    std::string m_NewGameKakuninBoard = "boards/NewGameKakuninBoard";
    std::string m_HintBoard = "boards/HintBoard";
    std::string m_AnswerBoard = "boards/AnswerBoard";
    std::string m_DebugUI = "boards/DebugUI";

    void DispTitle();
    void DispTitleFromMenu() { DispTitle(); }
    void DispGamePlay();
    void UnDispGamePlay();
    void DispGameClear();
    void DispMenuButton();
    void UnDispMenuButton();
    void DispMenuBoard() { interfaceBoard(m_MenuBoard); }
    void DispHowToPlayBoard() { interfaceBoard(m_HowToPlayBoard); }
    void DispLanguageBoard() { interfaceBoard(m_LanguageBoard); }
    void DispSpecialThanksBoard() { interfaceBoard(m_SpecialThanksBoard); }
    void DispSoundBoard() { interfaceBoard(m_SoundBoard); }
    void DispTestSkipBoard() { interfaceBoard(m_TestSkipBoard); }
    void DispNewGameKakuninBoard() { interfaceBoard(m_NewGameKakuninBoard); }
    void DispHintBoard() { interfaceBoard(m_HintBoard); }
    void DispAnswerBoard();
    void DispZoomItemBoard(const ZoomItemInfo& info);
    void DispZoomMemoBoard() { roomBoard(m_ZoomMemoBoard, 40); }
    void DispZoomBookBoard() { roomBoard(m_ZoomBookBoard, 40); }
    void DispZoomObakeBookBoard() { roomBoard(m_ZoomObakeBookBoard, 90); }
    void DispDebugUI();

    // The messaging-app banners, switched on by the file on our server saying exactly "1".
    static constexpr const char* kLineSwitchPath = "escape/LineControll.txt";
    static constexpr std::size_t kLineSwitchMaxBytes = 64 * 1024;
    void CoDispLineBanner();
    void DispLineBanner();
    void CoSetLineBanner();
    void SetLineBanner();
    /// Japanese, Chinese (any script) or Korean.
    static bool isLineLanguage(const std::string& systemLanguage);

private:
    eng::Object* interfaceBoard(const std::string& name);
    /// A board on the room layer at y 50, or `tabletY` on 3:4 screens.
    eng::Object* roomBoard(const std::string& name, float tabletY);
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
