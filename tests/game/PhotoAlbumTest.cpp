// The photo album as data: a ring that keeps the last eight photos oldest first, refuses what is
// no small picture, and the saved game that keeps each photo under its own key, reads them back
// in their order, drops a damaged one from the store and empties it all for a new game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/SaveGame.h"
#include "support/EngineFixture.h"

namespace {

using game::PhotoAlbum;
namespace Key = game::Const::StoreKey;

/// A real PNG of w x h pixels of one grey, drawn and captured by the headless renderer.
std::string pngOf(int w, int h, int grey) {
    // Both statics live until the program ends, so SDL is set up once, on the first call, however
    // many pictures are drawn.
    static eng::Log log;
    log.setEcho(false);
    static bool sdl = eng::initSdl(true, log);
    (void)sdl;
    // The renderer is exactly as large as the picture, so the capture needs no scaling. Tests also
    // call this twice with the same arguments and expect the same bytes.
    auto renderer = eng::SdlRenderer::headless(w, h, eng::Assets(GHOSTROOM_ASSET_DIR), log);
    renderer->beginFrame();
    renderer->fillRect({0, 0, w, h}, eng::Color::from8(grey, grey, grey, 255));
    renderer->endFrame();
    return renderer->capturePng({0, 0, w, h}, w, h, 8);
}

// Copies the bytes in the album's own order, oldest first, so tests can compare whole lists.
std::vector<std::string> pngsOf(const PhotoAlbum& album) {
    std::vector<std::string> out;
    for (const PhotoAlbum::Photo* photo : album.inOrder()) out.push_back(photo->png);
    return out;
}

// Eleven photos go into eight slots: photos 8, 9 and 10 replace 0, 1 and 2 in slots 0 to 2, which
// leaves 3 to 10. Each has its own width, so the newest is 8 + 10 = 18 wide.
TEST(PhotoAlbum, KeepsTheLastEightPhotosOldestFirst) {
    PhotoAlbum album;
    EXPECT_TRUE(album.empty());
    std::vector<std::string> taken;
    for (int i = 0; i < 11; ++i) {
        taken.push_back(pngOf(8 + i, 6, 20 * i));
        const std::size_t slot = album.add(taken.back());
        EXPECT_EQ(slot, static_cast<std::size_t>(i) % PhotoAlbum::kCapacity);
        EXPECT_EQ(album.newestSlot(), slot);
        EXPECT_EQ(album.size(), std::min<std::size_t>(i + 1, PhotoAlbum::kCapacity));
    }
    EXPECT_EQ(pngsOf(album), std::vector<std::string>(taken.end() - 8, taken.end()));
    const PhotoAlbum::Photo& newest = *album.inOrder().back();
    EXPECT_EQ(newest.width, 18);
    EXPECT_EQ(newest.height, 6);
    album.clear();
    EXPECT_TRUE(album.empty());
    EXPECT_TRUE(album.inOrder().empty());
}

// Slots 1 and 5 are filled. Naming no slot, the empty slot 3 or slot 99 beyond the ring all fall
// back to 5, the highest filled slot.
TEST(PhotoAlbum, TheNewestIsTheSlotNamedOrElseTheLastFilledOne) {
    PhotoAlbum album;
    album.put(1, pngOf(4, 4, 10));
    album.put(5, pngOf(4, 4, 50));
    const std::pair<std::optional<std::size_t>, std::optional<std::size_t>> cases[] = {
        {1, 1}, {5, 5}, {std::nullopt, 5}, {3, 5}, {99, 5}};
    for (const auto& [named, newest] : cases) {
        album.setNewest(named);
        EXPECT_EQ(album.newestSlot(), newest);
    }
    // With slot 1 the newest, the order starts at slot 2 and wraps round, passing over empty
    // slots: 5 comes first and 1 last.
    album.setNewest(1);
    EXPECT_EQ(album.inOrder().front()->png, pngOf(4, 4, 50)) << "the slot after the newest holds the oldest";
}

// refusal() gives the reason a picture is turned down, and an empty string means it is accepted.
TEST(PhotoAlbum, OnlySmallPicturesMayBePhotos) {
    const std::string good = pngOf(PhotoAlbum::kMaxSide, 20, 90);
    // The start of the file, with the picture's size, stays whole, so reading the size alone would
    // not catch this one. A PNG's closing chunk takes 12 bytes, so the cut also reaches the chunk
    // before it.
    std::string cut = good.substr(0, good.size() - 20);
    // The limit holds for each side on its own and includes kMaxSide itself; one pixel more is
    // refused.
    const std::pair<std::string, bool> cases[] = {
        {good, true},
        {pngOf(20, PhotoAlbum::kMaxSide, 90), true},
        {pngOf(PhotoAlbum::kMaxSide + 1, 20, 90), false},
        {pngOf(20, PhotoAlbum::kMaxSide + 1, 90), false},
        {std::string(PhotoAlbum::kMaxPhotoBytes + 1, 'x'), false},
        {"not a picture", false},
        {cut, false},
        {"", false},
    };
    for (const auto& [png, accepted] : cases)
        EXPECT_EQ(PhotoAlbum::refusal(png).empty(), accepted)
            << png.size() << " bytes: " << PhotoAlbum::refusal(png);
}

class AlbumStore : public ::testing::Test {
protected:
    AlbumStore() { log.setEcho(false); }

    // Each call opens the same file in the fixture's directory, so a test can close the store and
    // open it again as a restart would.
    std::unique_ptr<eng::KeyValueStore> openStore() {
        return eng::KeyValueStore::open(dir.str() + "/ghostroom.db", log);
    }

    testing_support::TempDir dir;
    eng::Log log;
    game::GameState state;
};

TEST_F(AlbumStore, PhotosComeBackInTheirOrderAfterARestart) {
    std::vector<std::string> taken;
    {
        // The store lives only in this block, so it is closed before the same file is opened again
        // below.
        auto store = openStore();
        game::SaveGame save(*store, log, state);
        PhotoAlbum album;
        for (int i = 0; i < 10; ++i) {
            taken.push_back(pngOf(10, 10, 25 * i));
            album.add(taken.back());
            save.saveNewestPhoto(album);
        }
        // The test never calls save() on the store, so saveNewestPhoto has to commit by itself.
        const eng::StoredValues committed = store->readCommitted();
        // The stored number counts slots from 1: the tenth photo lands in slot 9 % 8 = 1, is
        // stored as 2, and its picture is under AlbumPhoto[1].
        EXPECT_EQ(std::get<int>(committed.at(Key::AlbumNewest)), 2);
        EXPECT_EQ(eng::decodeBase64(std::get<std::string>(committed.at(Key::AlbumPhoto[1])), 1 << 20),
                  taken[9]);
    }
    auto store = openStore();
    PhotoAlbum loaded;
    game::SaveGame(*store, log, state).loadAlbum(loaded);
    // Ten photos in eight slots lose the first two; the load must start at slot 2 and wrap round
    // to slot 1 to give this order.
    EXPECT_EQ(pngsOf(loaded), std::vector<std::string>(taken.begin() + 2, taken.end()));
    EXPECT_FALSE(store->hasUnsavedChanges()) << "a whole album needs no repair";
}

// Slot 0 holds a good photo and slot 3 a damaged one, which the stored newest, 4, points at.
// Loading has to drop the photo and also move the newest to slot 0, stored as 1.
TEST_F(AlbumStore, ADamagedPhotoIsDroppedFromTheStoreAndTheRestKept) {
    const std::string kept = pngOf(12, 12, 200);
    struct Damage {
        const char* what;
        std::function<void(eng::KeyValueStore&, const char*)> write;
    };
    // The damage goes from the wrong stored type, through text that does not decode, to decoded
    // bytes that are no acceptable photo.
    const Damage damages[] = {
        {"a number", [](eng::KeyValueStore& s, const char* k) { s.setInt(k, 7); }},
        {"no base64", [](eng::KeyValueStore& s, const char* k) { s.setString(k, "@@@@"); }},
        {"no picture",
         [](eng::KeyValueStore& s, const char* k) { s.setString(k, eng::encodeBase64("hello there")); }},
        {"too wide",
         [](eng::KeyValueStore& s, const char* k) {
             s.setString(k, eng::encodeBase64(pngOf(PhotoAlbum::kMaxSide + 8, 4, 1)));
         }},
        {"too many bytes",
         [](eng::KeyValueStore& s, const char* k) {
             s.setString(k, eng::encodeBase64(std::string(PhotoAlbum::kMaxPhotoBytes + 3, '\x89')));
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A directory for each case keeps one case's repair out of the next. It is declared before
        // the store, so the store is closed first.
        testing_support::TempDir here;
        auto store = eng::KeyValueStore::open(here.str() + "/ghostroom.db", log);
        store->setString(Key::AlbumPhoto[0], eng::encodeBase64(kept));
        damage.write(*store, Key::AlbumPhoto[3]);
        store->setInt(Key::AlbumNewest, 4);
        // The damage is committed before loading; what is read back afterwards then shows that
        // loadAlbum saved its own repair.
        ASSERT_TRUE(store->save());
        const std::size_t before = log.lastSerial();
        PhotoAlbum album;
        game::SaveGame(*store, log, state).loadAlbum(album);
        EXPECT_EQ(pngsOf(album), std::vector<std::string>{kept});
        bool logged = false;
        // rfind with position 0 tests how the line starts. The log counts photos from 1, so
        // AlbumPhoto[3] appears as AlbumPhoto4.
        for (const auto& line : log.since(before))
            logged = logged || line.text.rfind("stored AlbumPhoto4 is damaged", 0) == 0;
        EXPECT_TRUE(logged);
        const eng::StoredValues committed = store->readCommitted();
        EXPECT_FALSE(committed.contains(Key::AlbumPhoto[3])) << "the repair is saved";
        EXPECT_EQ(std::get<int>(committed.at(Key::AlbumNewest)), 1) << "the newest left is named";
    }
}

// Slots 1 and 2 are filled, numbers 2 and 3 in the store. A missing number, 0, 9 or a text "2"
// gives way to 3, the last filled slot; a valid 2 stays although 3 is filled too.
TEST_F(AlbumStore, ANewestThatNamesNoPhotoIsRepaired) {
    const std::pair<std::optional<eng::StoredValue>, int> cases[] = {{std::nullopt, 3},
                                                                     {eng::StoredValue(0), 3},
                                                                     {eng::StoredValue(9), 3},
                                                                     {eng::StoredValue(std::string("2")), 3},
                                                                     {eng::StoredValue(2), 2}};
    for (const auto& [stored, repaired] : cases) {
        testing_support::TempDir here;
        auto store = eng::KeyValueStore::open(here.str() + "/ghostroom.db", log);
        store->setString(Key::AlbumPhoto[1], eng::encodeBase64(pngOf(4, 4, 1)));
        store->setString(Key::AlbumPhoto[2], eng::encodeBase64(pngOf(4, 4, 2)));
        // For the first case the key is left out altogether, as opposed to holding a bad value.
        if (stored) store->setValue(Key::AlbumNewest, *stored);
        ASSERT_TRUE(store->save());
        PhotoAlbum album;
        game::SaveGame(*store, log, state).loadAlbum(album);
        EXPECT_EQ(album.newestSlot(), static_cast<std::size_t>(repaired - 1));
        EXPECT_EQ(std::get<int>(store->readCommitted().at(Key::AlbumNewest)), repaired);
    }
}

TEST_F(AlbumStore, ANewGameEmptiesTheAlbumAndItsKeys) {
    auto store = openStore();
    game::SaveGame save(*store, log, state);
    PhotoAlbum album;
    for (int i = 0; i < 3; ++i) {
        album.add(pngOf(6, 6, i));
        save.saveNewestPhoto(album);
    }
    // A key outside the album, written to show that eraseAlbum removes only the album's own.
    store->setInt(Key::SoundOn, 0);
    save.eraseAlbum(album);
    // readCommitted shows what has been saved, so the erasing is committed before the keys are
    // checked.
    ASSERT_TRUE(store->save());
    EXPECT_TRUE(album.empty());
    const eng::StoredValues committed = store->readCommitted();
    // Goes through all the photo keys, also those of slots that were not filled here.
    for (const char* key : Key::AlbumPhoto) EXPECT_FALSE(committed.contains(key)) << key;
    EXPECT_FALSE(committed.contains(Key::AlbumNewest));
    EXPECT_TRUE(committed.contains(Key::SoundOn)) << "the settings stay";
}

}  // namespace
