#include "game/core/GameplayController.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"

namespace game {

namespace {
constexpr float kFirstVoiceTimer = 30;
constexpr float kVoiceAfterStart = 90;
constexpr float kVoiceInterval = 40;
}  // namespace

const std::array<GameplayController::WallPosition, 5> GameplayController::kWallPositions = {{
    {0, 100},
    {-1000, 200},
    {-2000, 300},
    {-4000, 460},
    {-3000, 410},
}};

void GameplayController::handlers(eng::HandlerTable<GameplayController>& t) {
    using G = GameplayController;
    t.on("GameStart", &G::GameStart)
        .on("LeftButtonProc", &G::LeftButtonProc)
        .on("RightButtonProc", &G::RightButtonProc);
    t.on("PlayMusic", &G::PlayMusic).on("StopMusic", &G::StopMusic);
    t.on("StartSpotSound", &G::StartSpotSound).on("StopSpotSound", &G::StopSpotSound);
    t.on("GetItem", &G::GetItem).on("GetAgainItem", &G::GetAgainItem).on("UseItem", &G::UseItem);
    t.on("PutItem", &G::PutItem).on("DeleteItem", &G::DeleteItem).on("ChangeItemImage", &G::ChangeItemImage);
    t.on("ClearItemFrame", &G::ClearItemFrame).on("SaveEventInfo", &G::SaveEventInfo);
    t.on("SaveHintInfo", &G::SaveHintInfo).on("SaveItemInfo", &G::SaveItemInfo);
}

void GameplayController::reflect(eng::Reflector& r) {
    r.field("m_PanelWallsObj", m_PanelWallsObj);
    r.field("m_ItemObj", m_ItemObj);
    r.field("m_MusicClip", m_MusicClip);
    r.field("m_ItemSprite", m_ItemSprite);
    r.field("m_OnSpotSound", m_OnSpotSound);
    r.field("m_Timer", m_Timer);
}

void GameplayController::awake() {
    m_ItemSprite.resize(gameState(*this).itemInfo.size());
    music_ = engine().audio().createSource();
    music_->setClip(m_MusicClip);
    music_->setLoop(true);
    engine().setMusicSource(music_.get());
}

void GameplayController::GameStart() {
    for (const char* wall : {"PanelWall1", "PanelWall2", "PanelWall3", "PanelWall4", "PanelWall5"})
        scene().sendToTag(wall, msg::GameStartInitProc);
    DispScene();
    for (int& state : gameState(*this).itemInfo)
        if (state == Const::ItemInfo::SELECT_ITEM || state == Const::ItemInfo::ZOOM_ITEM)
            state = Const::ItemInfo::GET_ITEM;
    SaveItemInfo();
    if (eng::Object* bar = m_ItemObj.get()) bar->sendMessage(msg::ClearFrameImage);
    PlayMusic();
}

void GameplayController::DispScene() {
    GameState& state = gameState(*this);
    scene().sendToTag("EffectController", msg::DeleteCandleEffect);
    int position = state.panelWallNo;
    if (position < WALL_START || position > WALL_END) return;
    const WallPosition& wall = kWallPositions[static_cast<std::size_t>(position - 1)];
    if (eng::Object* walls = m_PanelWallsObj.get()) walls->setLocalPosition({wall.containerX, 0, 0});
    state.nowScreenNo = wall.screenNo;
    if (position == 5) scene().sendToTag("EffectController", msg::DispCandleEffect410);
}

void GameplayController::RightButtonProc() {
    GameState& state = gameState(*this);
    state.panelWallNo = state.panelWallNo + 1 > WALL_END ? WALL_START : state.panelWallNo + 1;
    DispScene();
}

void GameplayController::LeftButtonProc() {
    GameState& state = gameState(*this);
    state.panelWallNo = state.panelWallNo - 1 < WALL_START ? WALL_END : state.panelWallNo - 1;
    DispScene();
}

bool GameplayController::anyGhostFree() const {
    for (int e : Const::Event::GHOSTS)
        if (gameState(*this).eventInfo[static_cast<std::size_t>(e)] == Const::EventInfo::OFF) return true;
    return false;
}

void GameplayController::PlayMusic() {
    if (music_->isPlaying()) return;
    music_->play();
    if (anyGhostFree()) {
        m_Timer = kFirstVoiceTimer;
        m_OnSpotSound = true;
    }
}

void GameplayController::StopMusic() {
    if (!music_->isPlaying()) return;
    music_->stop();
    m_OnSpotSound = false;
}

void GameplayController::StartSpotSound() {
    m_Timer = kVoiceAfterStart;
    m_OnSpotSound = true;
}

void GameplayController::StopSpotSound() {
    m_OnSpotSound = false;
}

void GameplayController::update(float dt) {
    if (!m_OnSpotSound) return;
    m_Timer += dt;
    if (m_Timer >= kVoiceInterval) {
        scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound);
        m_Timer = 0;
    }
}

void GameplayController::setItemState(int item, int state) {
    gameState(*this).itemInfo.at(static_cast<std::size_t>(item)) = state;
    SaveItemInfo();
}

void GameplayController::forwardToItemBar(std::string_view message, int item) {
    if (eng::Object* bar = m_ItemObj.get()) bar->sendMessage(message, eng::MessageArg(item));
}

void GameplayController::GetItem(int item) {
    scene().sendToTag("AudioMixerController", msg::PlayGetItemSound);
    setItemState(item, Const::ItemInfo::GET_ITEM);
    forwardToItemBar(msg::GetItem, item);
}

void GameplayController::GetAgainItem(int item) {
    setItemState(item, Const::ItemInfo::GET_ITEM);
    forwardToItemBar(msg::GetAgainItem, item);
}

void GameplayController::UseItem(int item) {
    setItemState(item, Const::ItemInfo::GET_ITEM);
    forwardToItemBar(msg::UseItem, item);
}

void GameplayController::PutItem(int item) {
    setItemState(item, Const::ItemInfo::PUT_ITEM);
    forwardToItemBar(msg::PutItem, item);
}

void GameplayController::DeleteItem(int item) {
    setItemState(item, Const::ItemInfo::DELETE_ITEM);
    forwardToItemBar(msg::DeleteItem, item);
}

void GameplayController::ChangeItemImage(int slot) {
    forwardToItemBar(msg::SetItemField, slot);
}

void GameplayController::ClearItemFrame() {
    if (eng::Object* bar = m_ItemObj.get()) bar->sendMessage(msg::ClearFrameImage);
}

void GameplayController::SaveEventInfo(int event) {
    gameState(*this).eventInfo.at(static_cast<std::size_t>(event)) = Const::EventInfo::ON;
    saveGame(*this).saveEventInfo();
}

void GameplayController::SaveHintInfo(int hint) {
    int& flag = gameState(*this).hintInfo.at(static_cast<std::size_t>(hint));
    if (flag == Const::HintInfo::ON) return;
    flag = Const::HintInfo::ON;
    saveGame(*this).saveHintInfo();
}

void GameplayController::SaveItemInfo() {
    saveGame(*this).saveItemInfo();
}

const std::string& GameplayController::GetItemImage(int _itemNo) const {
    static const std::string none;
    if (_itemNo < 0 || _itemNo >= static_cast<int>(m_ItemSprite.size())) return none;
    return m_ItemSprite[static_cast<std::size_t>(_itemNo)];
}

}  // namespace game
