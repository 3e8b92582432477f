/*
 * Answers messages by switching whole views on and off or by building a board from its template
 * under one of two layers. The views are kept objects that are only made active or inactive, while
 * the boards are instantiated anew for each request. Showing the title or the clear view also
 * starts a fetch of a small switch file, and the banner of that view is laid out only when the
 * answer arrives. That answer can come after the controller is destroyed, so the callback shares
 * the alive_ flag with it.
 */
#include "game/ui/UIController.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/display/GetAspect.h"
#include "game/links/LinkAddresses.h"

namespace game {

void UIController::handlers(eng::HandlerTable<UIController>& t) {
    using U = UIController;
    t.on("DispTitle", &U::showTitle).on("DispTitleFromMenu", &U::showTitleFromMenu);
    t.on("DispGamePlay", &U::showGamePlay).on("UnDispGamePlay", &U::hideGamePlay);
    t.on("DispGameClear", &U::showGameClear);
    t.on("DispMenuButton", &U::showMenuButton).on("UnDispMenuButton", &U::hideMenuButton);
    t.on("DispMenuBoard", &U::showMenuBoard).on("DispHowToPlayBoard", &U::showHowToPlayBoard);
    t.on("DispLanguageBoard", &U::showLanguageBoard).on("DispSpecialThanksBoard", &U::showSpecialThanksBoard);
    t.on("DispSoundBoard", &U::showSoundBoard).on("DispTestSkipBoard", &U::showTestSkipBoard);
    t.on("DispNewGameKakuninBoard", &U::showNewGameConfirmBoard).on("DispHintBoard", &U::showHintBoard);
    t.on("DispAnswerBoard", &U::showAnswerBoard).on("DispZoomItemBoard", &U::showZoomItemBoard);
    t.on("DispZoomMemoBoard", &U::showZoomMemoBoard).on("DispZoomBookBoard", &U::showZoomBookBoard);
    t.on("DispZoomObakeBookBoard", &U::showGhostBookBoard).on("DispDebugUI", &U::showDebugUi);
    t.on("DispAlbumBoard", &U::showAlbumBoard);
    t.on("DispTransferBoard", &U::showTransferBoard).on("DispTransferCodeBoard", &U::showTransferCodeBoard);
    t.on("DispEnterCodeBoard", &U::showEnterCodeBoard);
}

void UIController::reflect(eng::Reflector& r) {
    r.field("m_PanelWallsObj", panelWalls_);
    r.field("m_TitleObj", titleView_);
    r.field("m_TitleUIObj", titleUi_);
    r.field("m_TitleButtonObj", titleButton_);
    r.field("m_GameObj", game_);
    r.field("m_TopBGObj", topBg_);
    r.field("m_BottomBGObj", bottomBg_);
    r.field("m_ClearObj", clearView_);
    r.field("m_MenuButtonObj", menuButton_);
    r.field("canvasParent", canvasParent_);
    r.field("canvasUIParent", canvasUiParent_);
    r.field("m_LineObj", line_);
    r.field("m_LineBannerObj", lineBanner_);
    r.field("m_ClearButtonObj", clearButton_);
    r.field("m_ClearTextObj", clearText_);
    r.field("m_MenuBoard", menuBoard_);
    r.field("m_HowToPlayBoard", howToPlayBoard_);
    r.field("m_LanguageBoard", languageBoard_);
    r.field("m_SpecialThanksBoard", specialThanksBoard_);
    r.field("m_SoundBoard", soundBoard_);
    r.field("m_TestSkipBoard", testSkipBoard_);
    r.field("m_ZoomItemBoard", zoomItemBoard_);
    r.field("m_ZoomMemoBoard", zoomMemoBoard_);
    r.field("m_ZoomBookBoard", zoomBookBoard_);
    r.field("m_ZoomObakeBookBoard", zoomGhostBookBoard_);
    r.field("m_NewGameKakuninBoard", newGameConfirmBoard_);
    r.field("m_HintBoard", hintBoard_);
    r.field("m_AnswerBoard", answerBoard_);
    r.field("m_AlbumBoard", albumBoard_);
    r.field("m_DebugUI", debugUi_);
    r.field("m_TransferBoard", transferBoard_);
    r.field("m_TransferCodeBoard", transferCodeBoard_);
    r.field("m_EnterCodeBoard", enterCodeBoard_);
}

// A reference that resolves to nothing is skipped, so callers can switch a whole set of views
// without testing each one.
void UIController::show(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}

void UIController::showTitle() {
    closeOpenScreens();
    // The walls go back to x 0 at their present height, and the screen number below goes to 0 with
    // them. Change the two together, or the wall in view and the recorded screen no longer agree.
    if (eng::Object* walls = panelWalls_.get()) walls->setLocalPosition({0, walls->localPosition().y, 0});
    gameState(*this).nowScreenNo = 0;
    show(titleView_, true);
    show(titleUi_, true);
    show(game_, false);
    show(clearView_, false);
    show(titleButton_, true);
    // The tag messages go out after the title views are switched on: a hidden object is not found
    // by its tag, so a receiver inside those views would miss them.
    scene().sendToTag("GameController", msg::StopMusic);
    scene().sendToTag("EffectController", msg::DeleteCandleEffect);
    scene().sendToTag("TitleObake", msg::DispTitleObake);
    showLineBannerLater();
}

// Each open screen writes its dials back as it closes; that has to happen before a new game
// resets them. The walls are told through their container, not by their tags: coming from the
// clear view the room is hidden already, and a hidden wall is not found by its tag.
void UIController::closeOpenScreens() {
    if (eng::Object* walls = panelWalls_.get())
        for (eng::Object* wall : walls->children()) wall->sendMessage(msg::ClearScreen);
}

void UIController::showGamePlay() {
    GameState& state = gameState(*this);
    show(titleButton_, false);
    show(titleView_, false);
    show(titleUi_, false);
    show(game_, true);
    show(clearView_, false);
    show(bottomBg_, true);
    show(topBg_, true);
    scene().sendToTag("GameController", msg::GameStart);
    // Cleared after GameStart is sent, so a receiver that runs during the send still sees the
    // earlier value.
    state.onStart = false;
}

void UIController::hideGamePlay() {
    show(game_, false);
}

void UIController::showGameClear() {
    show(titleView_, false);
    show(titleUi_, false);
    show(game_, false);
    show(clearView_, true);
    // Hides the clear view's banner at once. The button and text that make room for it are moved
    // only if the switch file allows the banner.
    setLineBannerLater();
    // The room's loop gives way to the fanfare.
    scene().sendToTag("GameController", msg::StopMusic);
    scene().sendToTag("AudioMixerController", msg::PlayClearJingle);
}

void UIController::showMenuButton() {
    show(menuButton_, true);
}
void UIController::hideMenuButton() {
    show(menuButton_, false);
}

// Returns null when the interface layer is missing. Most callers ignore the result, and for them
// the request then simply shows nothing.
eng::Object* UIController::interfaceBoard(const std::string& name) {
    eng::Object* layer = canvasUiParent_.get();
    return layer ? scene().instantiate(name, layer, {0, 0, 0}) : nullptr;
}

eng::Object* UIController::roomBoard(const std::string& name) {
    // The layer follows the wall view; the boards are drawn for its standard place.
    eng::Object* layer = canvasParent_.get();
    // The offset is relative to the layer: room boards sit 50 units up, interface boards at its
    // origin.
    return layer ? scene().instantiate(name, layer, {0, 50, 0}) : nullptr;
}

void UIController::showAnswerBoard() {
    interfaceBoard(answerBoard_);
    // The answer can be asked for with no hint board open, so the lookup may find nothing.
    if (eng::Object* hint = scene().findWithTag("HintBoard")) scene().destroy(hint);
}

void UIController::showZoomItemBoard(const ZoomItemInfo& info) {
    // A negative itemNo becomes a huge index through the cast, which at() rejects instead of
    // writing outside the table. The state is changed before the save message goes out, so that
    // the save can include it.
    gameState(*this).itemInfo.at(static_cast<std::size_t>(info.itemNo)) = Const::ItemInfo::kZoomItem;
    scene().sendToTag("GameController", msg::SaveItemInfo);
    // The old zoom board goes before the new one is built. In the other order the tag lookup could
    // find the new board and destroy it.
    if (eng::Object* open = scene().findWithTag("ZoomItemBoard")) scene().destroy(open);
    if (eng::Object* board = roomBoard(zoomItemBoard_))
        board->sendMessage(msg::DispItem, eng::MessageArg::record(info));
}

void UIController::showDebugUi() {
    if (eng::Object* canvas = scene().findWithTag("CanvasUI"))
        scene().instantiate(debugUi_, canvas, {0, 0, 0});
}

// Compares whole names, case included, so "Korean" passes while "korean", "English" and an empty
// name do not.
bool UIController::isLineLanguage(const std::string& systemLanguage) {
    for (const char* name : {"Japanese", "Chinese", "ChineseSimplified", "ChineseTraditional", "Korean"})
        if (systemLanguage == name) return true;
    return false;
}

// The banner is hidden first and stays hidden if there is no address, the request fails or the
// body is not exactly "1". Even "1" followed by a line break leaves it hidden. `then` runs from
// the response callback and has to make the banner active itself.
void UIController::fetchLineSwitch(const eng::ObjectRef& banner, void (UIController::*then)()) {
    show(banner, false);
    const std::string url = serverAddress(engine(), kLineSwitchPath);
    if (url.empty()) {
        engine().log().info("Line Banner: no web address for the switch file");
        return;
    }
    engine().http().getText(
        url,
        [this, then, alive = alive_](const eng::HttpResponse& response) {
            // The captured pointer keeps the flag itself alive after the controller is gone.
            // onDestroy() sets it to false, so this test has to come before any use of `this`.
            if (!*alive) return;
            if (!response.ok) {
                engine().log().info(eng::escapeForLog(response.error));
                return;
            }
            // The body comes from outside, so it is escaped: a line break in it must not start a
            // log line of its own.
            engine().log().info("Line Banner Controll = " + eng::escapeForLog(response.body));
            if (response.body == "1") (this->*then)();
        },
        kLineSwitchMaxBytes);
}

void UIController::showLineBannerLater() {
    fetchLineSwitch(line_, &UIController::showLineBanner);
}

void UIController::showLineBanner() {
    eng::Object* banner = line_.get();
    if (!banner) return;
    const std::string& language = engine().device().systemLanguage();
    if (!isLineLanguage(language)) {
        banner->setActive(false);
        return;
    }
    banner->setActive(true);
    // rfind with position 0 is a prefix test, so "Chinese", "ChineseSimplified" and
    // "ChineseTraditional" share ImageCH. The last branch can only be Japanese, as other languages
    // have returned above.
    const char* shown = language.rfind("Chinese", 0) == 0 ? "ImageCH"
                        : language == "Korean"            ? "ImageKR"
                                                          : "ImageJPN";
    for (const char* name : {"ImageJPN", "ImageKR", "ImageCH"})
        if (eng::Object* image = banner->find(name)) image->setActive(std::string(name) == shown);
    // A screen that matches neither shape leaves the banner where it already stands.
    GetAspect shape(engine().device());
    if (shape.isAspect34())
        banner->setLocalPosition({0, -51, 0});
    else if (shape.isAspect919())
        banner->setLocalPosition({0, 58, 0});
}

void UIController::setLineBannerLater() {
    fetchLineSwitch(lineBanner_, &UIController::setLineBanner);
}

void UIController::setLineBanner() {
    eng::Object* banner = lineBanner_.get();
    if (!banner) return;
    if (!isLineLanguage(engine().device().systemLanguage())) {
        banner->setActive(false);
        return;
    }
    banner->setActive(true);
    auto place = [](const eng::ObjectRef& ref, float y) {
        if (eng::Object* o = ref.get()) o->setLocalPosition({0, y, 0});
    };
    // On this shape the banner and the button move and the text keeps its place. On other shapes
    // the banner keeps its place and the button and text move, with the button 89 units higher, at
    // -183 instead of -272.
    if (GetAspect(engine().device()).isAspect919()) {
        banner->setLocalPosition({0, -399, 0});
        place(clearButton_, -272);
    } else {
        place(clearButton_, -183);
        place(clearText_, 232);
    }
}

}  // namespace game
