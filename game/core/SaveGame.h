// The saved game: the only game code that reads and writes the store. Owned by the engine next to
// the GameState it copies (installGame makes both); components ask it to save the part of the
// state they changed, one save per player action, and start-up asks it to load. Store keys,
// value types and digit strings are the saved-game format: games saved by earlier builds load.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Component;
class Engine;
class KeyValueStore;
class Log;
}  // namespace eng

namespace game {

struct CarriedGame;
struct GameState;
class PhotoAlbum;

class SaveGame {
public:
    SaveGame(eng::KeyValueStore& store, eng::Log& log, GameState& state);

    /// Start-up: the state from the store, with its repairs, each logged. A stored version below
    /// the build's is raised to it; the raised version and the repairs are saved in one save;
    /// `eventRepaired` is told of each event flag a repair turned on.
    void load(int configuredVersionNo_, int configuredBuildNo_, const std::string& systemLanguage,
              const std::function<void(int event)>& eventRepaired);
    /// A new game: the progress goes from the state and the store (saved with the next save).
    void erase();

    void saveEventInfo();
    void saveHintInfo();
    void saveItemInfo();
    void saveItemSlot(int slot);
    void saveTamagoStatus();
    void saveMinamiCurtainOpen();
    void saveNishiCurtainOpen();
    void saveCandleStatus();
    void saveLanguage();
    void saveSoundOn();
    void saveVolumes();
    void saveSaveGameOn();
    /// Start-up: the haptics switch, on by default when the device is held in the hand.
    void loadHapticsOn(bool handheld);
    void saveHapticsOn();

    /// Start-up: the album's photos from the store. A photo that does not read (damaged, too
    /// large, not a picture) is logged and goes from the store with the other repairs, in one save.
    void loadAlbum(PhotoAlbum& album);
    /// The album's newest photo and which slot holds it, in one save.
    void saveNewestPhoto(const PhotoAlbum& album);
    /// A new game: the photos go from the album and from the store (saved with the next save).
    void eraseAlbum(PhotoAlbum& album);

    /// Debug mode: the progress copied to the snapshot keys, and back from them.
    void saveDebugSnapshot();
    void loadDebugSnapshot();
    /// Debug mode: the progress a checkpoint skip made and the saved-game flag, in one save.
    void saveCheckpointProgress();
    /// A game from a transfer code in place of the one in progress: the state as a new game
    /// leaves it with the code's progress on top, every key of that progress written and the
    /// saved-game flag set, in one save. The settings stay.
    void replaceGame(const CarriedGame& game);

    /// Whether the platform said it keeps the saved game when storage runs short; none while it
    /// has not answered (or was never asked).
    std::optional<bool> storageKeptAnswer() const;
    void saveStorageKeptAnswer(bool kept);

    /// True while progress does not reach the disk: the last save failed or the store runs in memory.
    bool savingFails() const;

    /// The store file's path (files kept beside the saved game go in its folder).
    const std::string& storePath() const;

private:
    eng::KeyValueStore& store_;
    eng::Log& log_;
    GameState& state_;
};

/// The saved game of the game installed on `engine` (or the one `component` belongs to).
SaveGame& saveGame(eng::Engine& engine);
SaveGame& saveGame(const eng::Component& component);

/// Digit strings: one decimal digit per array element, in index order.
std::string toDigitString(const int* values, std::size_t count);
/// Reads `text` into `values`; positions that are missing or not a digit keep `fallback`.
/// Returns false when any position had to fall back.
bool fromDigitString(const std::string& text, int* values, std::size_t count, int fallback);

template <std::size_t N>
std::string toDigitString(const std::array<int, N>& a) {
    return toDigitString(a.data(), N);
}

}  // namespace game
