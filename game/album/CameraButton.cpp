/*
 * Turns a tap into a stored photo: the wall view's region is measured and snapped, the PNG goes
 * into the album, the album's newest photo is saved, and a flash and a nudge of the album button
 * confirm it. A failed snap is logged and skips all of that, but the button's own feedback still
 * runs and releases it for the next tap.
 */
#include "game/album/CameraButton.h"

#include <cmath>

#include "engine/scene/Display.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/album/PhotoAlbum.h"
#include "game/core/Messages.h"
#include "game/core/SaveGame.h"
#include "game/display/RoomLayout.h"
#include "game/ui/PressFeedback.h"

namespace game {

namespace {
constexpr float kFlashAlpha = 0.8f;
constexpr float kFlashSeconds = 0.35f;
}  // namespace

void CameraButton::reflect(eng::Reflector& r) {
    r.field("m_ImageObj", image_);
    r.field("m_WallViewObj", wallView_);
    r.field("m_FlashObj", flash_);
    r.field("m_AlbumButtonObj", albumButton_);
}

eng::RectI CameraButton::pictureRegion() const {
    eng::Object* view = wallView_.get();
    if (!view) return {};
    // Brings the layout up to date before the view's rectangle is read from it.
    engine().display().layout();
    const eng::Rect shown = eng::Display::rectOnScreen(*view);
    const RoomLayout& layout = roomLayout(*this);
    // The share of the view's height that the pictures take: with a back row a quarter as tall as
    // the wall it is 1 / 1.25 = 0.8.
    const float pictures = RoomLayout::kWallHeight / (RoomLayout::kWallHeight + layout.backRow);
    // Edges are rounded, and sizes taken between them: x 10.4 and width 100.3 give edges 10 and
    // 111, so 101 pixels, where rounding the width alone would give 100.
    const int x0 = static_cast<int>(std::lround(shown.x)), y0 = static_cast<int>(std::lround(shown.y));
    return {x0, y0, static_cast<int>(std::lround(shown.x + shown.w)) - x0,
            static_cast<int>(std::lround(shown.y + shown.h * pictures)) - y0};
}

void CameraButton::onCameraButton() {
    if (tapBusy_) return;
    tapBusy_ = true;
    playSound(object(), msg::PlaySystemButtonTapSound);
    // Snapped before anything of the tap is drawn: the photo shows the view the player saw.
    std::string png = snapPhoto(engine(), pictureRegion());
    if (png.empty()) {
        engine().log().error("the camera took no photo: the view could not be read back");
    } else {
        PhotoAlbum& album = photoAlbum(*this);
        album.add(std::move(png));
        // Must follow `add`, which makes this photo the newest.
        saveGame(*this).saveNewestPhoto(album);
        flash();
        pressFeedback(
            albumButton_.get(), [] {}, 0.3f, 0.3f);
    }
    pressFeedback(image_.get(), [this] { tapBusy_ = false; });
}

void CameraButton::flash() {
    eng::Object* flash = flash_.get();
    eng::Graphic* picture = flash ? flash->get<eng::Graphic>() : nullptr;
    if (!picture) return;
    flash->setActive(true);
    picture->setAlpha(kFlashAlpha);
    eng::fadeTo(*picture, 0, kFlashSeconds).onComplete([this] {
        // Looked up again, as the object may be gone by the end of the fade.
        if (eng::Object* done = flash_.get()) done->setActive(false);
    });
}

}  // namespace game
