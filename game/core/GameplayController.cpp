/*
 * Carries out what the screens ask of the game: it changes the shared GameState, has SaveGame
 * write the change, and tells the item bar to follow. Messages arrive through the handler table,
 * and item requests go through setItemState() and then forwardToItemBar(), so the state is stored
 * before the bar hears of it. Both turn buttons and the game start end in showScene(), which moves
 * the wall container to the current position. A timer run by update() plays the ghost voice, and
 * playMusic() starts it only while a ghost is still free.
 */
#include "game/core/GameplayController.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/core/StorageKeeping.h"

namespace game {

namespace {
// Starting at 30 of 40 seconds makes the first voice come 10 seconds after the music starts.
constexpr float kFirstVoiceTimer = 30;
// This is already past kVoiceInterval, so after startSpotSound() the next update() plays the voice
// at once.
constexpr float kVoiceAfterStart = 90;
constexpr float kVoiceInterval = 40;
}  // namespace

void GameplayController::handlers(eng::HandlerTable<GameplayController>& t) {
    using G = GameplayController;
    // Delivery goes by these strings, so each must match the text that senders use, not the method
    // name: "GetAgainItem" runs returnItemToBar().
    t.on("GameStart", &G::gameStart)
        .on("LeftButtonProc", &G::pressLeftButton)
        .on("RightButtonProc", &G::pressRightButton);
    t.on("PlayMusic", &G::playMusic).on("StopMusic", &G::stopMusic);
    t.on("StartSpotSound", &G::startSpotSound).on("StopSpotSound", &G::stopSpotSound);
    t.on("GetItem", &G::getItem).on("GetAgainItem", &G::returnItemToBar).on("UseItem", &G::useItem);
    t.on("PutItem", &G::putItem).on("DeleteItem", &G::deleteItem).on("ChangeItemImage", &G::changeItemImage);
    t.on("ClearItemFrame", &G::clearItemFrame).on("SaveEventInfo", &G::saveEventInfo);
    t.on("SaveHintInfo", &G::saveHintInfo).on("SaveItemInfo", &G::saveItemInfo);
}

void GameplayController::reflect(eng::Reflector& r) {
    r.field("m_PanelWallsObj", panelWalls_);
    r.field("m_ItemObj", item_);
    r.field("m_MusicClip", musicClip_);
    r.field("m_ItemSprite", itemSprite_);
    r.field("m_OnSpotSound", spotSoundPlaying_);
    r.field("m_Timer", timer_);
}

void GameplayController::awake() {
    // Fits the picture list to the item count: a shorter list gains empty names and a longer one
    // loses its tail.
    itemSprite_.resize(gameState(*this).itemInfo.size());
    music_ = engine().audio().createSource();
    music_->setClip(musicClip_);
    music_->setLoop(true);
    engine().setMusicSource(music_.get());
}

void GameplayController::gameStart() {
    for (const char* wall : {"PanelWall1", "PanelWall2", "PanelWall3", "PanelWall4", "PanelWall5"})
        scene().sendToTag(wall, msg::GameStartInitProc);
    showScene();
    // A selection or zoom does not outlive a restart: such items go back to plainly held, and the
    // bar's frame is cleared below to match.
    for (int& state : gameState(*this).itemInfo)
        if (state == Const::ItemInfo::kSelectItem || state == Const::ItemInfo::kZoomItem)
            state = Const::ItemInfo::kGetItem;
    saveItemInfo();
    if (eng::Object* bar = item_.get()) bar->sendMessage(msg::ClearFrameImage);
    playMusic();
}

void GameplayController::showScene() {
    GameState& state = gameState(*this);
    scene().sendToTag("EffectController", msg::DeleteCandleEffect);
    int position = state.panelWallNo;
    // The candle effects are already gone here, but a position outside 1 to 5 leaves the container
    // and nowScreenNo as they were.
    if (position < kWallStart || position > kWallEnd) return;
    int wall = Const::Wall::kAtPosition[static_cast<std::size_t>(position - 1)];
    if (eng::Object* walls = panelWalls_.get())
        walls->setLocalPosition({Const::Wall::containerX(wall), walls->localPosition().y, 0});
    // Positions and walls both count from 1 and the arrays from 0, hence the two subtractions;
    // kAtPosition turns a place in the row into a wall number.
    state.nowScreenNo = Const::Wall::kBaseScreen[static_cast<std::size_t>(wall - 1)];
    // The candles of the mirror wall burn while it is shown.
    if (wall == 4) scene().sendToTag("EffectController", msg::DispCandleEffect410);
}

void GameplayController::pressRightButton() {
    GameState& state = gameState(*this);
    // Wraps around: from 5 the sum 6 is past kWallEnd, so the next position is 1.
    state.panelWallNo = state.panelWallNo + 1 > kWallEnd ? kWallStart : state.panelWallNo + 1;
    showScene();
}

void GameplayController::pressLeftButton() {
    GameState& state = gameState(*this);
    state.panelWallNo = state.panelWallNo - 1 < kWallStart ? kWallEnd : state.panelWallNo - 1;
    showScene();
}

bool GameplayController::anyGhostFree() const {
    for (int e : Const::Event::kGhosts)
        if (gameState(*this).eventInfo[static_cast<std::size_t>(e)] == Const::EventInfo::kOff) return true;
    return false;
}

void GameplayController::playMusic() {
    // Returning early keeps a repeated request from setting the voice timer back to 30.
    if (music_->isPlaying()) return;
    music_->play();
    if (anyGhostFree()) {
        timer_ = kFirstVoiceTimer;
        spotSoundPlaying_ = true;
    }
}

void GameplayController::stopMusic() {
    if (!music_->isPlaying()) return;
    music_->stop();
    spotSoundPlaying_ = false;
}

void GameplayController::startSpotSound() {
    timer_ = kVoiceAfterStart;
    spotSoundPlaying_ = true;
}

void GameplayController::stopSpotSound() {
    spotSoundPlaying_ = false;
}

void GameplayController::update(float dt) {
    if (!spotSoundPlaying_) return;
    timer_ += dt;
    if (timer_ >= kVoiceInterval) {
        scene().sendToTag("AudioMixerController", msg::PlayObakeVoiceSound);
        // Starts again from zero, so time beyond the 40 seconds is not carried into the next wait.
        timer_ = 0;
    }
}

float GameplayController::nextWakeIn() const {
    return spotSoundPlaying_ ? eng::wakeAfter(kVoiceInterval, timer_) : eng::kNoWake;
}

void GameplayController::setItemState(int item, int state) {
    // A negative number becomes a huge index in the cast, so at() throws for it as for one past
    // the end, before anything is saved.
    gameState(*this).itemInfo.at(static_cast<std::size_t>(item)) = state;
    saveItemInfo();
}

void GameplayController::forwardToItemBar(std::string_view message, int item) {
    if (eng::Object* bar = item_.get()) bar->sendMessage(message, eng::MessageArg(item));
}

void GameplayController::getItem(int item) {
    scene().sendToTag("AudioMixerController", msg::PlayGetItemSound);
    setItemState(item, Const::ItemInfo::kGetItem);
    forwardToItemBar(msg::GetItem, item);
    askToKeepSavedGame(engine());
}

void GameplayController::returnItemToBar(int item) {
    setItemState(item, Const::ItemInfo::kGetItem);
    forwardToItemBar(msg::GetAgainItem, item);
}

void GameplayController::useItem(int item) {
    // A used item stays held; only putItem() and deleteItem() move it to another state.
    setItemState(item, Const::ItemInfo::kGetItem);
    forwardToItemBar(msg::UseItem, item);
}

void GameplayController::putItem(int item) {
    setItemState(item, Const::ItemInfo::kPutItem);
    forwardToItemBar(msg::PutItem, item);
}

void GameplayController::deleteItem(int item) {
    setItemState(item, Const::ItemInfo::kDeleteItem);
    forwardToItemBar(msg::DeleteItem, item);
}

void GameplayController::changeItemImage(int slot) {
    forwardToItemBar(msg::SetItemField, slot);
}

void GameplayController::clearItemFrame() {
    if (eng::Object* bar = item_.get()) bar->sendMessage(msg::ClearFrameImage);
}

void GameplayController::saveEventInfo(int event) {
    gameState(*this).eventInfo.at(static_cast<std::size_t>(event)) = Const::EventInfo::kOn;
    saveGame(*this).saveEventInfo();
    askToKeepSavedGame(engine());
}

void GameplayController::saveHintInfo(int hint) {
    int& flag = gameState(*this).hintInfo.at(static_cast<std::size_t>(hint));
    // A hint already open costs no second write, whereas saveEventInfo() writes on each call.
    if (flag == Const::HintInfo::kOn) return;
    flag = Const::HintInfo::kOn;
    saveGame(*this).saveHintInfo();
}

void GameplayController::saveItemInfo() {
    saveGame(*this).saveItemInfo();
}

const std::string& GameplayController::getItemImage(int itemNumber) const {
    // Static, because the reference returned for a number out of range must outlive the call.
    static const std::string none;
    if (itemNumber < 0 || itemNumber >= static_cast<int>(itemSprite_.size())) return none;
    return itemSprite_[static_cast<std::size_t>(itemNumber)];
}

}  // namespace game
