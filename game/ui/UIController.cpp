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
    t.on("DispTitle", &U::DispTitle).on("DispTitleFromMenu", &U::DispTitleFromMenu);
    t.on("DispGamePlay", &U::DispGamePlay).on("UnDispGamePlay", &U::UnDispGamePlay);
    t.on("DispGameClear", &U::DispGameClear);
    t.on("DispMenuButton", &U::DispMenuButton).on("UnDispMenuButton", &U::UnDispMenuButton);
    t.on("DispMenuBoard", &U::DispMenuBoard).on("DispHowToPlayBoard", &U::DispHowToPlayBoard);
    t.on("DispLanguageBoard", &U::DispLanguageBoard).on("DispSpecialThanksBoard", &U::DispSpecialThanksBoard);
    t.on("DispSoundBoard", &U::DispSoundBoard).on("DispTestSkipBoard", &U::DispTestSkipBoard);
    t.on("DispNewGameKakuninBoard", &U::DispNewGameKakuninBoard).on("DispHintBoard", &U::DispHintBoard);
    t.on("DispAnswerBoard", &U::DispAnswerBoard).on("DispZoomItemBoard", &U::DispZoomItemBoard);
    t.on("DispZoomMemoBoard", &U::DispZoomMemoBoard).on("DispZoomBookBoard", &U::DispZoomBookBoard);
    t.on("DispZoomObakeBookBoard", &U::DispZoomObakeBookBoard).on("DispDebugUI", &U::DispDebugUI);
}

void UIController::reflect(eng::Reflector& r) {
    r.field("m_PanelWallsObj", m_PanelWallsObj);
    r.field("m_TitleObj", m_TitleObj);
    r.field("m_TitleUIObj", m_TitleUIObj);
    r.field("m_TitleButtonObj", m_TitleButtonObj);
    r.field("m_GameObj", m_GameObj);
    r.field("m_TopBGObj", m_TopBGObj);
    r.field("m_BottomBGObj", m_BottomBGObj);
    r.field("m_ClearObj", m_ClearObj);
    r.field("m_MenuButtonObj", m_MenuButtonObj);
    r.field("canvasParent", canvasParent);
    r.field("canvasUIParent", canvasUIParent);
    r.field("m_LineObj", m_LineObj);
    r.field("m_LineBannerObj", m_LineBannerObj);
    r.field("m_ClearButtonObj", m_ClearButtonObj);
    r.field("m_ClearTextObj", m_ClearTextObj);
    r.field("m_MenuBoard", m_MenuBoard);
    r.field("m_HowToPlayBoard", m_HowToPlayBoard);
    r.field("m_LanguageBoard", m_LanguageBoard);
    r.field("m_SpecialThanksBoard", m_SpecialThanksBoard);
    r.field("m_SoundBoard", m_SoundBoard);
    r.field("m_TestSkipBoard", m_TestSkipBoard);
    r.field("m_ZoomItemBoard", m_ZoomItemBoard);
    r.field("m_ZoomMemoBoard", m_ZoomMemoBoard);
    r.field("m_ZoomBookBoard", m_ZoomBookBoard);
    r.field("m_ZoomObakeBookBoard", m_ZoomObakeBookBoard);
    r.field("m_NewGameKakuninBoard", m_NewGameKakuninBoard);
    r.field("m_HintBoard", m_HintBoard);
    r.field("m_AnswerBoard", m_AnswerBoard);
    r.field("m_DebugUI", m_DebugUI);
}

void UIController::show(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}

void UIController::DispTitle() {
    closeOpenScreens();
    if (eng::Object* walls = m_PanelWallsObj.get()) walls->setLocalPosition({0, 0, 0});
    gameState(*this).nowScreenNo = 0;
    show(m_TitleObj, true);
    show(m_TitleUIObj, true);
    show(m_GameObj, false);
    show(m_ClearObj, false);
    show(m_TitleButtonObj, true);
    scene().sendToTag("GameController", msg::StopMusic);
    scene().sendToTag("EffectController", msg::DeleteCandleEffect);
    scene().sendToTag("TitleObake", msg::DispTitleObake);
    CoDispLineBanner();
}

// Each open screen writes its dials back as it closes; that has to happen before a new game
// resets them. The walls are told through their container, not by their tags: coming from the
// clear view the room is hidden already, and a hidden wall is not found by its tag.
void UIController::closeOpenScreens() {
    if (eng::Object* walls = m_PanelWallsObj.get())
        for (eng::Object* wall : walls->children()) wall->sendMessage(msg::ClearScreen);
}

void UIController::DispGamePlay() {
    GameState& state = gameState(*this);
    show(m_TitleButtonObj, false);
    show(m_TitleObj, false);
    show(m_TitleUIObj, false);
    show(m_GameObj, true);
    show(m_ClearObj, false);
    show(m_BottomBGObj, false);
    show(m_TopBGObj, !state.onAspect34);
    scene().sendToTag("GameController", msg::GameStart);
    state.onStart = false;
}

void UIController::UnDispGamePlay() {
    show(m_GameObj, false);
}

void UIController::DispGameClear() {
    show(m_TitleObj, false);
    show(m_TitleUIObj, false);
    show(m_GameObj, false);
    show(m_ClearObj, true);
    CoSetLineBanner();
}

void UIController::DispMenuButton() {
    show(m_MenuButtonObj, true);
}
void UIController::UnDispMenuButton() {
    show(m_MenuButtonObj, false);
}

eng::Object* UIController::interfaceBoard(const std::string& name) {
    eng::Object* layer = canvasUIParent.get();
    return layer ? scene().instantiate(name, layer, {0, 0, 0}) : nullptr;
}

eng::Object* UIController::roomBoard(const std::string& name, float tabletY) {
    eng::Object* layer = canvasParent.get();
    return layer ? scene().instantiate(name, layer, {0, gameState(*this).onAspect34 ? tabletY : 50.f, 0})
                 : nullptr;
}

void UIController::DispAnswerBoard() {
    interfaceBoard(m_AnswerBoard);
    if (eng::Object* hint = scene().findWithTag("HintBoard")) scene().destroy(hint);
}

void UIController::DispZoomItemBoard(const ZoomItemInfo& info) {
    gameState(*this).itemInfo.at(static_cast<std::size_t>(info.itemNo)) = Const::ItemInfo::ZOOM_ITEM;
    scene().sendToTag("GameController", msg::SaveItemInfo);
    if (eng::Object* open = scene().findWithTag("ZoomItemBoard")) scene().destroy(open);
    if (eng::Object* board = roomBoard(m_ZoomItemBoard, 40))
        board->sendMessage(msg::DispItem, eng::MessageArg::record(info));
}

void UIController::DispDebugUI() {
    if (eng::Object* canvas = scene().findWithTag("CanvasUI"))
        scene().instantiate(m_DebugUI, canvas, {0, 0, 0});
}

bool UIController::isLineLanguage(const std::string& systemLanguage) {
    for (const char* name : {"Japanese", "Chinese", "ChineseSimplified", "ChineseTraditional", "Korean"})
        if (systemLanguage == name) return true;
    return false;
}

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
            if (!*alive) return;
            if (!response.ok) {
                engine().log().info(eng::escapeForLog(response.error));
                return;
            }
            engine().log().info("Line Banner Controll = " + eng::escapeForLog(response.body));
            if (response.body == "1") (this->*then)();
        },
        kLineSwitchMaxBytes);
}

void UIController::CoDispLineBanner() {
    fetchLineSwitch(m_LineObj, &UIController::DispLineBanner);
}

void UIController::DispLineBanner() {
    eng::Object* banner = m_LineObj.get();
    if (!banner) return;
    const std::string& language = engine().device().systemLanguage();
    if (!isLineLanguage(language)) {
        banner->setActive(false);
        return;
    }
    banner->setActive(true);
    const char* shown = language.rfind("Chinese", 0) == 0 ? "ImageCH"
                        : language == "Korean"            ? "ImageKR"
                                                          : "ImageJPN";
    for (const char* name : {"ImageJPN", "ImageKR", "ImageCH"})
        if (eng::Object* image = banner->find(name)) image->setActive(std::string(name) == shown);
    GetAspect shape(engine().device());
    if (shape.CheckAspect34())
        banner->setLocalPosition({0, -51, 0});
    else if (shape.CheckAspect919())
        banner->setLocalPosition({0, 58, 0});
}

void UIController::CoSetLineBanner() {
    fetchLineSwitch(m_LineBannerObj, &UIController::SetLineBanner);
}

void UIController::SetLineBanner() {
    eng::Object* banner = m_LineBannerObj.get();
    if (!banner) return;
    if (!isLineLanguage(engine().device().systemLanguage())) {
        banner->setActive(false);
        return;
    }
    banner->setActive(true);
    auto place = [](const eng::ObjectRef& ref, float y) {
        if (eng::Object* o = ref.get()) o->setLocalPosition({0, y, 0});
    };
    if (GetAspect(engine().device()).CheckAspect919()) {
        banner->setLocalPosition({0, -399, 0});
        place(m_ClearButtonObj, -272);
    } else {
        place(m_ClearButtonObj, -183);
        place(m_ClearTextObj, 232);
    }
}

}  // namespace game
