/*
 * Shows the album one page at a time. Opening picks the newest photo or the empty notice, and the
 * arrows go through the same `show`, which fetches the photos afresh, clamps the index, sets
 * arrows and page text, then decodes and fits the picture. Pages count from the oldest photo, so
 * the newest is the last page.
 */
#include "game/album/AlbumBoard.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/Messages.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {

void setShown(const eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.get()) o->setActive(on);
}

// The serial, not the slot, names the picture: a slot is reused once the ring is full, and its new
// photo must not share the old one's key.
std::string pictureKey(std::uint64_t serial) {
    return "album#" + std::to_string(serial);
}

}  // namespace

void AlbumBoard::handlers(eng::HandlerTable<AlbumBoard>& t) {
    t.on("OnOlderButton", &AlbumBoard::onOlderButton).on("OnNewerButton", &AlbumBoard::onNewerButton);
    t.on("OnCloseButton", &AlbumBoard::onCloseButton);
}

void AlbumBoard::reflect(eng::Reflector& r) {
    r.field("m_PhotoObj", photo_);
    r.field("m_EmptyTextObj", emptyText_);
    r.field("m_PageTextObj", pageText_);
    r.field("m_OlderButtonObj", olderButton_);
    r.field("m_NewerButtonObj", newerButton_);
    r.field("m_CloseImageObj", closeImage_);
}

void AlbumBoard::start() {
    // Taken before the first `show`, which resizes this same object to the photo; read later, the
    // room would shrink to the last photo's shape.
    if (eng::Object* photo = photo_.get()) frame_ = photo->size();
    const std::size_t count = photoAlbum(*this).size();
    if (count == 0)
        showEmpty();
    else
        show(count - 1);
}

void AlbumBoard::showEmpty() {
    setShown(photo_, false);
    setShown(emptyText_, true);
    setShown(pageText_, false);
    setShown(olderButton_, false);
    setShown(newerButton_, false);
}

// A failed serial is remembered, so paging back to that photo neither decodes nor logs again.
bool AlbumBoard::readable(std::uint64_t serial, const std::string& key, const std::string& png) {
    if (unreadable_.contains(serial)) return false;
    if (engine().renderer().pictureFromBytes(key, png)) return true;
    unreadable_.insert(serial);
    engine().log().error("a photo of the album does not decode; its page stays blank");
    return false;
}

void AlbumBoard::show(std::size_t index) {
    const std::vector<const PhotoAlbum::Photo*> photos = photoAlbum(*this).inOrder();
    if (photos.empty()) return showEmpty();
    // An index past the end lands on the newest photo, which is why `onNewerButton` can add one
    // without a check.
    shown_ = std::min(index, photos.size() - 1);
    const PhotoAlbum::Photo& photo = *photos[shown_];
    setShown(emptyText_, false);
    setShown(olderButton_, shown_ > 0);
    setShown(newerButton_, shown_ + 1 < photos.size());
    if (eng::Object* page = pageText_.get()) {
        page->setActive(true);
        if (auto* text = page->get<eng::Text>())
            text->setText(std::to_string(shown_ + 1) + " / " + std::to_string(photos.size()));
    }
    eng::Object* frame = photo_.get();
    auto* raw = frame ? frame->get<eng::RawImage>() : nullptr;
    if (!raw) return;
    const std::string key = pictureKey(photo.serial);
    const bool decodes = readable(photo.serial, key, photo.png);
    // A photo that does not decode hides only the picture; page text and arrows are already set,
    // so the player can page on.
    frame->setActive(decodes);
    if (!decodes) return;
    raw->setBytes(key, photo.png);
    // The photo fills the frame's room with its own shape.
    const float k = std::min(frame_.x / float(photo.width), frame_.y / float(photo.height));
    // The smaller ratio keeps both sides inside the room: a 400 x 300 photo in a room of 800 x 450
    // gets k = min(2, 1.5) and becomes 600 x 450.
    frame->setSize({float(photo.width) * k, float(photo.height) * k});
}

void AlbumBoard::onOlderButton() {
    if (shown_ == 0) return;
    playSound(object(), msg::PlayTapSound);
    show(shown_ - 1);
}

void AlbumBoard::onNewerButton() {
    playSound(object(), msg::PlayTapSound);
    show(shown_ + 1);
}

void AlbumBoard::onCloseButton() {
    if (tapBusy_) return;
    // Stays set, since the board is destroyed when the feedback ends; a second tap must not start
    // a second close.
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    pressFeedback(closeImage_.get(), [this] { scene().destroy(&object()); });
}

}  // namespace game
