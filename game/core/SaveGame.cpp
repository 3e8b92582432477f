#include "game/core/SaveGame.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace game {

namespace {

namespace Key = Const::StoreKey;
constexpr int kEmptySlot = 99;

/// Loads a digit string key into `values`, defaults where the key is absent or damaged.
template <std::size_t N>
void loadDigits(eng::KeyValueStore& store, eng::Log& log, const char* key, std::array<int, N>& values,
                int fallback) {
    values.fill(fallback);
    if (!store.hasKey(key)) return;
    std::string text = store.getString(key, "");
    if (!fromDigitString(text, values.data(), N, fallback))
        log.error(std::string("stored ") + key + " is damaged (\"" + text +
                  "\"); its unreadable digits start over");
}

/// Reads a snapshot digit string (or the default) into `values`, then writes the saved key.
template <std::size_t N>
void restoreDigits(eng::KeyValueStore& store, const char* snapshot, const char* saved,
                   std::array<int, N>& values, int fallback) {
    values.fill(fallback);
    if (store.hasKey(snapshot)) fromDigitString(store.getString(snapshot), values.data(), N, fallback);
    store.setString(saved, toDigitString(values));
}

void restoreInt(eng::KeyValueStore& store, const char* snapshot, const char* saved, int& value,
                int fallback) {
    value = store.hasKey(snapshot) ? store.getInt(snapshot, fallback) : fallback;
    store.setInt(saved, value);
}

}  // namespace

std::string toDigitString(const int* values, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out += std::to_string(values[i]);
    return out;
}

bool fromDigitString(const std::string& text, int* values, std::size_t count, int fallback) {
    bool whole = text.size() == count;
    for (std::size_t i = 0; i < count; ++i) {
        char c = i < text.size() ? text[i] : '\0';
        if (c >= '0' && c <= '9') {
            values[i] = c - '0';
        } else {
            values[i] = fallback;
            whole = false;
        }
    }
    return whole;
}

SaveGame::SaveGame(eng::KeyValueStore& store, eng::Log& log, GameState& state)
    : store_(store), log_(log), state_(state) {}

void SaveGame::load(int setVersionNo, int setBuildNo, const std::string& systemLanguage,
                    const std::function<void(int event)>& eventRepaired) {
    eng::KeyValueStore& store = store_;
    eng::Log& log = log_;
    GameState& s = state_;

    if (store.hasKey(Key::VersionNo)) s.versionNo = store.getInt(Key::VersionNo, setVersionNo);
    if (!store.hasKey(Key::VersionNo) || s.versionNo < setVersionNo) {
        s.versionNo = setVersionNo;
        store.setInt(Key::VersionNo, s.versionNo);
        store.save();
    }
    s.buildNo = setBuildNo;
    s.soundOn = store.getInt(Key::SoundOn, Const::Sound::SOUND_ON);
    s.musicVolume = store.getFloat(Key::MusicVolume, 1.0f);
    s.effectVolume = store.getFloat(Key::EffectVolume, 1.0f);
    s.saveGameOn = store.getInt(Key::SaveGameOn, Const::SaveGame::DATA_NASHI);

    loadDigits(store, log, Key::EventInfo, s.eventInfo, Const::EventInfo::OFF);
    loadDigits(store, log, Key::HintInfo, s.hintInfo, Const::HintInfo::OFF);
    loadDigits(store, log, Key::ItemInfo, s.itemInfo, Const::ItemInfo::NO_ITEM);

    for (std::size_t slot = 0; slot < s.itemTBL.size(); ++slot) {
        s.itemTBL[slot] = kEmptySlot;
        if (!store.hasKey(Key::Item[slot])) continue;
        int item = store.getInt(Key::Item[slot], kEmptySlot);
        // A slot can only hold an item number; anything else would index past the pictures.
        if (item == kEmptySlot || (item >= 0 && item < static_cast<int>(s.itemInfo.size()))) {
            s.itemTBL[slot] = item;
        } else {
            log.error(std::string("stored ") + Key::Item[slot] + " holds no item (" + std::to_string(item) +
                      "); the slot starts empty");
        }
    }
    s.panelWallNo = store.getInt(Key::PanelWallNo, 1);
    // A wall position outside the room would leave no wall on screen and no screen to hint at.
    if (s.panelWallNo < 1 || s.panelWallNo > 5) {
        log.error("stored " + std::string(Key::PanelWallNo) + " is no wall (" +
                  std::to_string(s.panelWallNo) + "); the room starts at the first wall");
        s.panelWallNo = 1;
    }
    s.language = store.hasKey(Key::Language)
                     ? store.getInt(Key::Language, Const::Language::ENGLISH)
                     : ApplicationController::languageForSystemLanguage(systemLanguage);

    loadDigits(store, log, Key::TamagoStatus, s.tamagoStatus, Const::TamagoStatusBreak::OFF);
    s.minamiCurtainOpen = store.getInt(Key::MinamiCurtainOpen, Const::Curtain::OPEN);
    s.nishiCurtainOpen = store.getInt(Key::NishiCurtainOpen, Const::Curtain::CLOSE);
    loadDigits(store, log, Key::CandleStatus, s.candleStatus, Const::CandleFire::OFF);

    // A used-up key implies its lock was opened, whatever the flags say.
    using Const::ItemInfo::DELETE_ITEM;
    if (s.itemInfo[Const::Item::LAST_KEY] == DELETE_ITEM &&
        s.eventInfo[Const::Event::DOOR] == Const::EventInfo::OFF) {
        s.eventInfo[Const::Event::DOOR] = Const::EventInfo::ON;
        eventRepaired(Const::Event::DOOR);
    }
    if (s.itemInfo[Const::Item::KEY1] == DELETE_ITEM &&
        s.eventInfo[Const::Event::SHIKAKE17] == Const::EventInfo::OFF) {
        s.eventInfo[Const::Event::SHIKAKE17] = Const::EventInfo::ON;
        eventRepaired(Const::Event::SHIKAKE17);
    }
    // The drawer's code counts as seen once the candles burn: the step back from the candles
    // that records it cannot be taken again, and a game stopped before it would be stuck.
    if (s.eventInfo[Const::Event::SHIKAKE15] == Const::EventInfo::ON &&
        s.hintInfo[Const::Hint::SHIKAKE16] == Const::HintInfo::OFF) {
        s.hintInfo[Const::Hint::SHIKAKE16] = Const::HintInfo::ON;
        store.setString(Key::HintInfo, toDigitString(s.hintInfo));
        store.save();
    }
}

void SaveGame::erase() {
    eng::KeyValueStore& store = store_;
    GameState& s = state_;
    s.NoSaveGameDataInit();
    store.deleteKey(Key::SaveGameOn);
    s.saveGameOn = Const::SaveGame::DATA_NASHI;
    store.deleteKey(Key::EventInfo);
    s.eventInfo.fill(Const::EventInfo::OFF);
    store.deleteKey(Key::HintInfo);
    s.hintInfo.fill(Const::HintInfo::OFF);
    store.deleteKey(Key::ItemInfo);
    s.itemInfo.fill(Const::ItemInfo::NO_ITEM);
    for (std::size_t slot = 0; slot < s.itemTBL.size(); ++slot) {
        s.itemTBL[slot] = kEmptySlot;
        store.deleteKey(Key::Item[slot]);
    }
    store.deleteKey(Key::PanelWallNo);
    s.panelWallNo = 1;
    store.deleteKey(Key::TamagoStatus);
    s.tamagoStatus.fill(Const::TamagoStatusBreak::OFF);
    store.deleteKey(Key::MinamiCurtainOpen);
    s.minamiCurtainOpen = Const::Curtain::OPEN;
    store.deleteKey(Key::NishiCurtainOpen);
    s.nishiCurtainOpen = Const::Curtain::CLOSE;
    store.deleteKey(Key::CandleStatus);
    s.candleStatus.fill(Const::CandleFire::OFF);
}

void SaveGame::saveEventInfo() {
    store_.setString(Key::EventInfo, toDigitString(state_.eventInfo));
    store_.save();
}

void SaveGame::saveHintInfo() {
    store_.setString(Key::HintInfo, toDigitString(state_.hintInfo));
    store_.save();
}

void SaveGame::saveItemInfo() {
    store_.setString(Key::ItemInfo, toDigitString(state_.itemInfo));
    store_.save();
}

void SaveGame::saveItemSlot(int slot) {
    auto i = static_cast<std::size_t>(slot);
    store_.setInt(Key::Item[i], state_.itemTBL[i]);
    store_.save();
}

void SaveGame::saveTamagoStatus() {
    store_.setString(Key::TamagoStatus, toDigitString(state_.tamagoStatus));
    store_.save();
}

void SaveGame::saveMinamiCurtainOpen() {
    store_.setInt(Key::MinamiCurtainOpen, state_.minamiCurtainOpen);
    store_.save();
}

void SaveGame::saveNishiCurtainOpen() {
    store_.setInt(Key::NishiCurtainOpen, state_.nishiCurtainOpen);
    store_.save();
}

void SaveGame::saveCandleStatus() {
    store_.setString(Key::CandleStatus, toDigitString(state_.candleStatus));
    store_.save();
}

void SaveGame::saveLanguage() {
    store_.setInt(Key::Language, state_.language);
    store_.save();
}

void SaveGame::saveSoundOn() {
    store_.setInt(Key::SoundOn, state_.soundOn);
    store_.save();
}

void SaveGame::saveVolumes() {
    store_.setFloat(Key::MusicVolume, state_.musicVolume);
    store_.setFloat(Key::EffectVolume, state_.effectVolume);
    store_.save();
}

void SaveGame::saveSaveGameOn() {
    store_.setInt(Key::SaveGameOn, state_.saveGameOn);
    store_.save();
}

void SaveGame::saveDebugSnapshot() {
    eng::KeyValueStore& store = store_;
    const GameState& s = state_;
    store.setString(Key::SaveEventInfo, toDigitString(s.eventInfo));
    store.setString(Key::SaveHintInfo, toDigitString(s.hintInfo));
    store.setString(Key::SaveItemInfo, toDigitString(s.itemInfo));
    for (std::size_t slot = 0; slot < s.itemTBL.size(); ++slot)
        store.setInt(Key::SaveItem[slot], s.itemTBL[slot]);
    store.setString(Key::SaveTamagoStatus, toDigitString(s.tamagoStatus));
    store.setInt(Key::SaveMinamiCurtainOpen, s.minamiCurtainOpen);
    store.setInt(Key::SaveNishiCurtainOpen, s.nishiCurtainOpen);
    store.setString(Key::SaveCandleStatus, toDigitString(s.candleStatus));
    store.save();
}

void SaveGame::loadDebugSnapshot() {
    eng::KeyValueStore& store = store_;
    GameState& s = state_;
    restoreDigits(store, Key::SaveEventInfo, Key::EventInfo, s.eventInfo, Const::EventInfo::OFF);
    restoreDigits(store, Key::SaveHintInfo, Key::HintInfo, s.hintInfo, Const::HintInfo::OFF);
    restoreDigits(store, Key::SaveItemInfo, Key::ItemInfo, s.itemInfo, Const::ItemInfo::NO_ITEM);
    for (std::size_t slot = 0; slot < s.itemTBL.size(); ++slot)
        restoreInt(store, Key::SaveItem[slot], Key::Item[slot], s.itemTBL[slot], kEmptySlot);
    restoreDigits(store, Key::SaveTamagoStatus, Key::TamagoStatus, s.tamagoStatus,
                  Const::TamagoStatusBreak::OFF);
    restoreInt(store, Key::SaveMinamiCurtainOpen, Key::MinamiCurtainOpen, s.minamiCurtainOpen,
               Const::Curtain::OPEN);
    restoreInt(store, Key::SaveNishiCurtainOpen, Key::NishiCurtainOpen, s.nishiCurtainOpen,
               Const::Curtain::CLOSE);
    restoreDigits(store, Key::SaveCandleStatus, Key::CandleStatus, s.candleStatus, Const::CandleFire::OFF);
    store.save();
}

void SaveGame::saveCheckpointProgress() {
    eng::KeyValueStore& store = store_;
    const GameState& s = state_;
    store.setString(Key::EventInfo, toDigitString(s.eventInfo));
    store.setString(Key::HintInfo, toDigitString(s.hintInfo));
    store.setString(Key::ItemInfo, toDigitString(s.itemInfo));
    for (std::size_t slot = 0; slot < s.itemTBL.size(); ++slot)
        store.setInt(Key::Item[slot], s.itemTBL[slot]);
    store.setInt(Key::SaveGameOn, s.saveGameOn);
    store.save();
}

const std::string& SaveGame::storePath() const {
    return store_.path();
}

SaveGame& saveGame(eng::Engine& engine) {
    return engine.services().get<SaveGame>();
}

SaveGame& saveGame(const eng::Component& component) {
    return saveGame(component.engine());
}

}  // namespace game
