/*
 * Moves the game's progress, settings and photo album between the in-memory GameState and a
 * key-value store. At start-up, load fills the state, replaces values that do not fit and
 * cross-checks items against flags; loadAlbum does the same for photos. During play the state is
 * changed first, then a save method copies the matching fields to their keys and saves the store.
 * Setting or deleting a key and saving the store are separate steps, so several changes can share
 * one save. The erase methods and the file-local helpers leave that save to their caller.
 */
#include "game/core/SaveGame.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/TransferCode.h"

namespace game {

namespace {

namespace Key = Const::StoreKey;

/// Loads a digit string key into `values`, defaults where the key is absent or damaged.
template <std::size_t N>
void loadDigits(eng::KeyValueStore& store, eng::Log& log, const char* key, std::array<int, N>& values,
                int fallback) {
    // Filled before the key is looked up, so the early return for an absent key already leaves a
    // complete array of defaults.
    values.fill(fallback);
    if (!store.hasKey(key)) return;
    std::string text = store.getString(key, "");
    // Damage is handled per position: the digits that read are kept and the others take the
    // fallback. The stored string itself is not rewritten here; that happens when something next
    // writes the key.
    if (!fromDigitString(text, values.data(), N, fallback))
        log.error(std::string("stored ") + key + " is damaged (\"" + eng::escapeForLog(text) +
                  "\"); its unreadable digits start over");
}

// The whole text must be one decimal int. "12" gives 12, while "12a" stops before the end, "" has
// no digits and a number too large for int reports an error, so these three give none. Leading
// spaces and a plus sign are refused as well, because from_chars does not skip them.
std::optional<int> wholeNumberIn(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

/// The stored version, or none: a version kept as text counts when the text is a number.
std::optional<int> storedVersionNo(const eng::KeyValueStore& store, eng::Log& log) {
    // The raw value is fetched rather than an int, because its stored type decides what happens
    // next.
    const std::optional<eng::StoredValue> value = store.value(Key::VersionNo);
    if (!value) return std::nullopt;
    if (const int* number = std::get_if<int>(&*value)) return *number;
    const std::string stored = std::string("stored ") + Key::VersionNo;
    const std::string* text = std::get_if<std::string>(&*value);
    if (!text) {
        // With int and text ruled out, the value is taken to be a float. std::get throws on
        // another alternative, so a type added to StoredValue needs its own branch before this
        // line.
        log.error(stored + " is no whole number (" + std::to_string(std::get<float>(*value)) +
                  "); it counts as absent");
        return std::nullopt;
    }
    std::optional<int> number = wholeNumberIn(*text);
    // Text is logged even when it reads as a number. load then finds that the key holds no int and
    // rewrites it as one.
    log.error(stored + " is text (\"" + eng::escapeForLog(*text) + "\"); " +
              (number ? "it is read as the number " + std::to_string(*number)
                      : std::string("it counts as absent")));
    return number;
}

/// True when `key` holds exactly the int `value`.
bool holdsInt(const eng::KeyValueStore& store, const char* key, int value) {
    // The type has to match as well as the value: a version kept as the text "7" does not count as
    // the int 7, which makes load write it back in the proper type.
    const std::optional<eng::StoredValue> stored = store.value(key);
    return stored && std::holds_alternative<int>(*stored) && std::get<int>(*stored) == value;
}

/// The first of the slots before `slot` that holds `item`, or none.
std::optional<std::size_t> earlierSlotHolding(const GameState& s, int item, std::size_t slot) {
    // Looking only at lower slots means the first slot with an item keeps it and the later ones
    // count as repeats.
    for (std::size_t earlier = 0; earlier < slot; ++earlier)
        if (s.itemSlots[earlier] == item) return earlier;
    return std::nullopt;
}

/// The item bar as play fills it: an item in one slot at most, never one used up, and every
/// item in it found. The repaired slots and item states are written to the store, not saved;
/// returns true if anything was repaired.
bool repairItemBar(eng::KeyValueStore& store, eng::Log& log, GameState& s) {
    using namespace Const::ItemInfo;
    bool repaired = false;
    // Slots are handled in ascending order, and a slot emptied here no longer counts as an earlier
    // holder. With items 3, 5, 3 in the bar and both items found, the third slot is emptied. If
    // item 3 is used up, both of its slots are emptied.
    for (std::size_t slot = 0; slot < s.itemSlots.size(); ++slot) {
        const int item = s.itemSlots[slot];
        if (item == Const::ItemSlot::kEmpty) continue;
        // The index relies on load having emptied each slot whose number lies outside itemInfo.
        // This is a reference, so a state changed below is what later slots and the string written
        // to the store see.
        int& itemState = s.itemInfo[static_cast<std::size_t>(item)];
        const std::string holds =
            std::string("stored ") + Key::Item[slot] + " holds item " + std::to_string(item);
        const std::optional<std::size_t> earlier = earlierSlotHolding(s, item, slot);
        if (itemState == kDeleteItem || earlier) {
            // Being used up is tested first. The other branch is reached only when an earlier slot
            // was found, which is what allows *earlier to be read there.
            const std::string why = itemState == kDeleteItem
                                        ? std::string(", which ") + Key::ItemInfo + " says is used up"
                                        : std::string(" again (as ") + Key::Item[*earlier] + ")";
            log.error(holds + why + "; the slot starts empty");
            s.itemSlots[slot] = Const::ItemSlot::kEmpty;
            store.setInt(Key::Item[slot], Const::ItemSlot::kEmpty);
            repaired = true;
        } else if (itemState == kNoItem) {
            // A damaged item-state string leads here too (its unreadable digits read as never
            // found). The bar shows the item, so it was found; left unfound, its spot would
            // offer it again and a second slot would take it.
            log.error(holds + ", which " + Key::ItemInfo + " says was never found; it counts as found");
            itemState = kGetItem;
            // All item states share one key, so correcting one of them rewrites the whole string.
            store.setString(Key::ItemInfo, toDigitString(s.itemInfo));
            repaired = true;
        }
    }
    return repaired;
}

/// Reads a snapshot digit string (or the default) into `values`, then writes the saved key.
template <std::size_t N>
void restoreDigits(eng::KeyValueStore& store, const char* snapshot, const char* saved,
                   std::array<int, N>& values, int fallback) {
    // The fallback covers a snapshot that was never taken. One that is too short or partly
    // unreadable falls back position by position, without a log message.
    values.fill(fallback);
    if (store.hasKey(snapshot)) fromDigitString(store.getString(snapshot), values.data(), N, fallback);
    // The progress key is written even when there was no snapshot, so that state and store agree
    // afterwards.
    store.setString(saved, toDigitString(values));
}

// The single-number counterpart of restoreDigits: the snapshot value or the fallback goes into
// both the state and the progress key.
void restoreInt(eng::KeyValueStore& store, const char* snapshot, const char* saved, int& value,
                int fallback) {
    value = store.hasKey(snapshot) ? store.getInt(snapshot, fallback) : fallback;
    store.setInt(saved, value);
}

/// The PNG a stored album slot holds, or none (with the reason in `why`).
std::optional<std::string> storedPhoto(const eng::KeyValueStore& store, const char* key, std::string& why) {
    // A photo passes three checks in turn: the value is text, the text decodes within the size
    // limit, and PhotoAlbum does not refuse the bytes. The first check that fails supplies the
    // reason that loadAlbum logs.
    const std::optional<eng::StoredValue> value = store.value(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    if (!text) {
        why = "it is no text";
        return std::nullopt;
    }
    std::optional<std::string> png = eng::decodeBase64(*text, PhotoAlbum::kMaxPhotoBytes);
    if (!png) {
        why = "it is no base64 of at most " + std::to_string(PhotoAlbum::kMaxPhotoBytes) + " bytes";
        return std::nullopt;
    }
    // An empty refusal means the picture is accepted, so `why` is also empty on success.
    why = PhotoAlbum::refusal(*png);
    if (!why.empty()) return std::nullopt;
    return png;
}

/// The stored newest slot (0-based), or none when it is absent or no slot.
std::optional<std::size_t> storedNewestSlot(const eng::KeyValueStore& store) {
    const std::optional<eng::StoredValue> value = store.value(Key::AlbumNewest);
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    // The store counts slots from 1 and the code from 0, so a stored 1 means slot 0 and a stored
    // kCapacity the last slot. Zero, negative or larger numbers give none, as does a value that is
    // not an int.
    if (!number || *number < 1 || *number > static_cast<int>(PhotoAlbum::kCapacity)) return std::nullopt;
    return static_cast<std::size_t>(*number - 1);
}

/// The flags, item states and item bar into their keys (saved by the caller).
void writeFlagsAndItems(eng::KeyValueStore& store, const GameState& s) {
    // The state is written as it stands, unchecked. These keys belong together: load compares the
    // slots with the item states, and the item states with the event flags.
    store.setString(Key::EventInfo, toDigitString(s.eventInfo));
    store.setString(Key::HintInfo, toDigitString(s.hintInfo));
    store.setString(Key::ItemInfo, toDigitString(s.itemInfo));
    for (std::size_t slot = 0; slot < s.itemSlots.size(); ++slot)
        store.setInt(Key::Item[slot], s.itemSlots[slot]);
}

}  // namespace

// Each value must be 0 to 9 to take exactly one character. A 10 would take two and shift
// everything after it: 10, 1 becomes "101", which reads back as 1, 0.
std::string toDigitString(const int* values, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out += std::to_string(values[i]);
    return out;
}

// The array is always filled completely, whatever the text holds. With a count of 3 and a fallback
// of 0, "1x" gives 1, 0, 0 and returns false.
bool fromDigitString(const std::string& text, int* values, std::size_t count, int fallback) {
    // Text that is too long also returns false, even though its first `count` characters are still
    // read and used.
    bool whole = text.size() == count;
    for (std::size_t i = 0; i < count; ++i) {
        // A missing position becomes a null character, which fails the digit test and so takes the
        // same path as an unreadable one.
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

// Only references are kept, so the store, the log and the state must outlive this object.
SaveGame::SaveGame(eng::KeyValueStore& store, eng::Log& log, GameState& state)
    : store_(store), log_(log), state_(state) {}

// The order of the steps matters. Item states are read before the item bar that is checked against
// them, and the flags and item states before the rules at the end that derive one from the other.
void SaveGame::load(int configuredVersionNo_, int configuredBuildNo_, const std::string& systemLanguage,
                    const std::function<void(int event)>& eventRepaired) {
    eng::KeyValueStore& store = store_;
    eng::Log& log = log_;
    GameState& s = state_;

    // What start-up writes (the version, the repairs) goes into the store as it is found and is
    // saved once, at the end.
    bool written = false;
    // The version never goes down: stored 3 with configured 5 gives 5, stored 7 with configured 5
    // stays 7, and an absent or unreadable one takes the configured number.
    s.versionNo = std::max(storedVersionNo(store, log).value_or(configuredVersionNo_), configuredVersionNo_);
    // Writing only on a difference in value or type keeps an ordinary start from saving the store
    // for nothing.
    if (!holdsInt(store, Key::VersionNo, s.versionNo)) {
        store.setInt(Key::VersionNo, s.versionNo);
        written = true;
    }
    s.buildNo = configuredBuildNo_;
    s.soundOn = store.getInt(Key::SoundOn, Const::Sound::kSoundOn);
    s.musicVolume = store.getFloat(Key::MusicVolume, 1.0f);
    s.effectVolume = store.getFloat(Key::EffectVolume, 1.0f);
    s.saveGameOn = store.getInt(Key::SaveGameOn, Const::SaveGame::kNoSavedGame);

    loadDigits(store, log, Key::EventInfo, s.eventInfo, Const::EventInfo::kOff);
    loadDigits(store, log, Key::HintInfo, s.hintInfo, Const::HintInfo::kOff);
    loadDigits(store, log, Key::ItemInfo, s.itemInfo, Const::ItemInfo::kNoItem);

    for (std::size_t slot = 0; slot < s.itemSlots.size(); ++slot) {
        // Emptied first, so a slot without a stored key does not keep what the state held before.
        s.itemSlots[slot] = Const::ItemSlot::kEmpty;
        if (!store.hasKey(Key::Item[slot])) continue;
        int item = store.getInt(Key::Item[slot], Const::ItemSlot::kEmpty);
        // A slot can only hold an item number; anything else would index past the pictures.
        if (item == Const::ItemSlot::kEmpty || (item >= 0 && item < static_cast<int>(s.itemInfo.size()))) {
            // kEmpty has its own test in the condition, so it is accepted whether or not it falls
            // within the range of item numbers.
            s.itemSlots[slot] = item;
        } else {
            log.error(std::string("stored ") + Key::Item[slot] + " holds no item (" + std::to_string(item) +
                      "); the slot starts empty");
            store.setInt(Key::Item[slot], Const::ItemSlot::kEmpty);
            written = true;
        }
    }
    // The repair stands on the left of the || on purpose: with `written` first, an earlier change
    // would short-circuit the call and leave the item bar unrepaired.
    written = repairItemBar(store, log, s) || written;
    s.panelWallNo = store.getInt(Key::PanelWallNo, 1);
    // A wall position outside the room would leave no wall on screen and no screen to hint at.
    if (s.panelWallNo < 1 || s.panelWallNo > 5) {
        log.error("stored " + std::string(Key::PanelWallNo) + " is no wall (" +
                  std::to_string(s.panelWallNo) + "); the room starts at the first wall");
        s.panelWallNo = 1;
    }
    // The language derived from the system is not written to the store, so it is worked out again
    // at each start until saveLanguage stores a choice.
    s.language = store.hasKey(Key::Language)
                     ? store.getInt(Key::Language, Const::Language::kEnglish)
                     : ApplicationController::languageForSystemLanguage(systemLanguage);

    loadDigits(store, log, Key::TamagoStatus, s.eggStatus, Const::EggBreak::kOff);
    // The two curtains have different defaults, south open and west closed. erase and
    // loadDebugSnapshot use the same pair, so a change to one default has to be made in all three
    // places.
    s.southCurtainOpen = store.getInt(Key::MinamiCurtainOpen, Const::Curtain::kOpen);
    s.westCurtainOpen = store.getInt(Key::NishiCurtainOpen, Const::Curtain::kClose);
    loadDigits(store, log, Key::CandleStatus, s.candleStatus, Const::CandleFire::kOff);

    // A used-up key implies its lock was opened, whatever the flags say.
    using Const::ItemInfo::kDeleteItem;
    // The rule runs one way only: a used-up key turns the flag on, but a flag that is on does not
    // change the key. The flag is set before the callback, so the callback already sees the
    // repaired state.
    if (s.itemInfo[Const::Item::kLastKey] == kDeleteItem &&
        s.eventInfo[Const::Event::kExitDoor] == Const::EventInfo::kOff) {
        s.eventInfo[Const::Event::kExitDoor] = Const::EventInfo::kOn;
        eventRepaired(Const::Event::kExitDoor);
    }
    if (s.itemInfo[Const::Item::kKeyholeKey] == kDeleteItem &&
        s.eventInfo[Const::Event::kKeyhole] == Const::EventInfo::kOff) {
        s.eventInfo[Const::Event::kKeyhole] = Const::EventInfo::kOn;
        eventRepaired(Const::Event::kKeyhole);
    }
    // The drawer's code counts as seen once the candles burn: the step back from the candles
    // that records it cannot be taken again, and a game stopped before it would be stuck.
    if (s.eventInfo[Const::Event::kCandlePuzzle] == Const::EventInfo::kOn &&
        s.hintInfo[Const::Hint::kDrawerLock] == Const::HintInfo::kOff) {
        s.hintInfo[Const::Hint::kDrawerLock] = Const::HintInfo::kOn;
        // The hint flags were read into the state earlier, so the complete string is written with
        // just this one flag changed.
        store.setString(Key::HintInfo, toDigitString(s.hintInfo));
        written = true;
    }
    if (written) store.save();
}

// State and store are cleared side by side, field by field, so new progress needs a line for each
// here. Language, sound, volumes, haptics, version and photos keep their keys. Nothing is saved
// yet, which lets replaceGame put another game in place before its single save.
void SaveGame::erase() {
    eng::KeyValueStore& store = store_;
    GameState& s = state_;
    s.initWithoutSavedGame();
    store.deleteKey(Key::SaveGameOn);
    s.saveGameOn = Const::SaveGame::kNoSavedGame;
    store.deleteKey(Key::EventInfo);
    s.eventInfo.fill(Const::EventInfo::kOff);
    store.deleteKey(Key::HintInfo);
    s.hintInfo.fill(Const::HintInfo::kOff);
    store.deleteKey(Key::ItemInfo);
    s.itemInfo.fill(Const::ItemInfo::kNoItem);
    for (std::size_t slot = 0; slot < s.itemSlots.size(); ++slot) {
        s.itemSlots[slot] = Const::ItemSlot::kEmpty;
        store.deleteKey(Key::Item[slot]);
    }
    // Once this key is gone, load falls back to wall 1, the same value the state gets here.
    store.deleteKey(Key::PanelWallNo);
    s.panelWallNo = 1;
    store.deleteKey(Key::TamagoStatus);
    s.eggStatus.fill(Const::EggBreak::kOff);
    store.deleteKey(Key::MinamiCurtainOpen);
    s.southCurtainOpen = Const::Curtain::kOpen;
    store.deleteKey(Key::NishiCurtainOpen);
    s.westCurtainOpen = Const::Curtain::kClose;
    store.deleteKey(Key::CandleStatus);
    s.candleStatus.fill(Const::CandleFire::kOff);
}

// The flags share one string, so the whole array is written however few of them changed. The
// caller updates the state first; this only copies it.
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

// `slot` counts from 0 and must lie within itemSlots, since it is not checked. Only this slot is
// written; a changed item state needs saveItemInfo as well.
void SaveGame::saveItemSlot(int slot) {
    auto i = static_cast<std::size_t>(slot);
    store_.setInt(Key::Item[i], state_.itemSlots[i]);
    store_.save();
}

void SaveGame::saveTamagoStatus() {
    store_.setString(Key::TamagoStatus, toDigitString(state_.eggStatus));
    store_.save();
}

// The store key and the state field have different names for the same curtain. The key name is
// part of the saved-game format, so renaming it would lose the stored value.
void SaveGame::saveMinamiCurtainOpen() {
    store_.setInt(Key::MinamiCurtainOpen, state_.southCurtainOpen);
    store_.save();
}

void SaveGame::saveNishiCurtainOpen() {
    store_.setInt(Key::NishiCurtainOpen, state_.westCurtainOpen);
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

// The default depends on the device and is not written to the store, so it applies until
// saveHapticsOn stores a choice.
void SaveGame::loadHapticsOn(bool handheld) {
    state_.hapticsOn =
        store_.getInt(Key::HapticsOn, handheld ? Const::Haptics::kHapticsOn : Const::Haptics::kHapticsOff);
}

void SaveGame::saveHapticsOn() {
    store_.setInt(Key::HapticsOn, state_.hapticsOn);
    store_.save();
}

void SaveGame::loadAlbum(PhotoAlbum& album) {
    album.clear();
    bool written = false;
    for (std::size_t slot = 0; slot < PhotoAlbum::kCapacity; ++slot) {
        const char* key = Key::AlbumPhoto[slot];
        // An empty slot is normal and is passed over silently; only a key that exists but does not
        // read counts as damage.
        if (!store_.hasKey(key)) continue;
        std::string why;
        if (std::optional<std::string> png = storedPhoto(store_, key, why)) {
            album.put(slot, std::move(*png));
            continue;
        }
        log_.error(std::string("stored ") + key + " is damaged (" + why + "); the photo is dropped");
        store_.deleteKey(key);
        written = true;
    }
    // Kept apart from the parsed slot, because an absent key and an unusable one both parse to
    // none, but only the unusable one is logged.
    const bool newestStored = store_.hasKey(Key::AlbumNewest);
    const std::optional<std::size_t> newest = storedNewestSlot(store_);
    // Called after the photos are in place. The album may settle on another slot than the one
    // asked for, so its answer is read back and compared below.
    album.setNewest(newest);
    // The key is corrected when the album chose differently or the stored number was unusable. The
    // second test catches an unusable number with an empty album, where both sides are none and
    // the key would otherwise remain.
    if (album.newestSlot() != newest || (newestStored && !newest)) {
        if (newestStored)
            log_.error(std::string("stored ") + Key::AlbumNewest +
                       " names no photo; the last one kept counts as newest");
        // Back to counting from 1, so slot 2 is stored as 3. If the album has no newest photo, the
        // key is removed instead.
        if (album.newestSlot())
            store_.setInt(Key::AlbumNewest, static_cast<int>(*album.newestSlot()) + 1);
        else
            store_.deleteKey(Key::AlbumNewest);
        written = true;
    }
    if (written) store_.save();
}

// An album without a newest photo leaves the store untouched. Picture and slot number go out in
// the same save, so the number does not get ahead of the photo it names.
void SaveGame::saveNewestPhoto(const PhotoAlbum& album) {
    const std::optional<std::size_t> newest = album.newestSlot();
    if (!newest) return;
    store_.setString(Key::AlbumPhoto[*newest], eng::encodeBase64(album.slot(*newest)->png));
    store_.setInt(Key::AlbumNewest, static_cast<int>(*newest) + 1);
    store_.save();
}

// Every slot key is deleted, including those the album did not hold, so no old photo can return at
// the next loadAlbum.
void SaveGame::eraseAlbum(PhotoAlbum& album) {
    album.clear();
    for (const char* key : Key::AlbumPhoto) store_.deleteKey(key);
    store_.deleteKey(Key::AlbumNewest);
}

// The snapshot has its own keys, so ordinary saves do not change it, and each new snapshot
// replaces the last. The wall position, the saved-game flag and the settings are not part of it.
void SaveGame::saveDebugSnapshot() {
    eng::KeyValueStore& store = store_;
    const GameState& s = state_;
    store.setString(Key::SaveEventInfo, toDigitString(s.eventInfo));
    store.setString(Key::SaveHintInfo, toDigitString(s.hintInfo));
    store.setString(Key::SaveItemInfo, toDigitString(s.itemInfo));
    for (std::size_t slot = 0; slot < s.itemSlots.size(); ++slot)
        store.setInt(Key::SaveItem[slot], s.itemSlots[slot]);
    store.setString(Key::SaveTamagoStatus, toDigitString(s.eggStatus));
    store.setInt(Key::SaveMinamiCurtainOpen, s.southCurtainOpen);
    store.setInt(Key::SaveNishiCurtainOpen, s.westCurtainOpen);
    store.setString(Key::SaveCandleStatus, toDigitString(s.candleStatus));
    store.save();
}

// This overwrites the progress in both state and store. Parts without a snapshot take the defaults
// of a new game, so loading before any snapshot was taken resets all the progress listed here.
void SaveGame::loadDebugSnapshot() {
    eng::KeyValueStore& store = store_;
    GameState& s = state_;
    restoreDigits(store, Key::SaveEventInfo, Key::EventInfo, s.eventInfo, Const::EventInfo::kOff);
    restoreDigits(store, Key::SaveHintInfo, Key::HintInfo, s.hintInfo, Const::HintInfo::kOff);
    restoreDigits(store, Key::SaveItemInfo, Key::ItemInfo, s.itemInfo, Const::ItemInfo::kNoItem);
    for (std::size_t slot = 0; slot < s.itemSlots.size(); ++slot)
        restoreInt(store, Key::SaveItem[slot], Key::Item[slot], s.itemSlots[slot], Const::ItemSlot::kEmpty);
    restoreDigits(store, Key::SaveTamagoStatus, Key::TamagoStatus, s.eggStatus, Const::EggBreak::kOff);
    restoreInt(store, Key::SaveMinamiCurtainOpen, Key::MinamiCurtainOpen, s.southCurtainOpen,
               Const::Curtain::kOpen);
    restoreInt(store, Key::SaveNishiCurtainOpen, Key::NishiCurtainOpen, s.westCurtainOpen,
               Const::Curtain::kClose);
    restoreDigits(store, Key::SaveCandleStatus, Key::CandleStatus, s.candleStatus, Const::CandleFire::kOff);
    store.save();
}

void SaveGame::saveCheckpointProgress() {
    writeFlagsAndItems(store_, state_);
    store_.setInt(Key::SaveGameOn, state_.saveGameOn);
    store_.save();
}

void SaveGame::replaceGame(const CarriedGame& game) {
    eng::KeyValueStore& store = store_;
    GameState& s = state_;
    // erase has to come first: it clears what the carried game might not set, and it would wipe
    // the progress and the saved-game flag if it ran after them.
    erase();
    game.applyTo(s);
    s.saveGameOn = Const::SaveGame::kSavedGame;
    writeFlagsAndItems(store, s);
    store.setString(Key::TamagoStatus, toDigitString(s.eggStatus));
    store.setInt(Key::MinamiCurtainOpen, s.southCurtainOpen);
    store.setInt(Key::NishiCurtainOpen, s.westCurtainOpen);
    store.setString(Key::CandleStatus, toDigitString(s.candleStatus));
    store.setInt(Key::SaveGameOn, s.saveGameOn);
    store.save();
}

// None is a third answer besides yes and no, so callers must test for a value before reading it. A
// stored value that is not an int counts as no answer, and an int other than kYes counts as no.
std::optional<bool> SaveGame::storageKeptAnswer() const {
    const std::optional<eng::StoredValue> stored = store_.value(Key::StorageKept);
    if (!stored || !std::holds_alternative<int>(*stored)) return std::nullopt;
    return std::get<int>(*stored) == Const::StorageKept::kYes;
}

void SaveGame::saveStorageKeptAnswer(bool kept) {
    store_.setInt(Key::StorageKept, kept ? Const::StorageKept::kYes : Const::StorageKept::kNo);
    store_.save();
}

bool SaveGame::savingFails() const {
    return store_.savingFails();
}

const std::string& SaveGame::storePath() const {
    return store_.path();
}

// The object is looked up among the engine's services, so it has to be registered there before
// this is called.
SaveGame& saveGame(eng::Engine& engine) {
    return engine.services().get<SaveGame>();
}

SaveGame& saveGame(const eng::Component& component) {
    return saveGame(component.engine());
}

}  // namespace game
