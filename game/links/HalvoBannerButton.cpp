/*
 * Downloads a banner picture into the object's RawImage and falls back to the picture already
 * there when a step fails. start hides the image, then control passes through download,
 * onDownloaded and onDecoded; a failed check ends in showScenePicture, which logs the reason and
 * shows the image again. Both callbacks hold a copy of alive_, which onDestroy sets to false, so a
 * late answer leaves a destroyed banner alone.
 */
#include "game/links/HalvoBannerButton.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/net/PngHeader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/GameState.h"
#include "game/links/LinkAddresses.h"

namespace game {

void HalvoBannerButton::start() {
    rawImage_ = object().get<eng::RawImage>();
    if (rawImage_) rawImage_->setEnabled(false);
    download();
}

void HalvoBannerButton::download() {
    const std::string url = serverAddress(engine(), kPicturePath);
    if (url.empty()) return showScenePicture("no web address for the banner");
    engine().http().getImage(
        url,
        [this, alive = alive_](const eng::HttpResponse& response) {
            // The captured pointer shares ownership of the flag, so it can be read after the
            // banner is gone; it has to be tested before any member is used.
            if (*alive) onDownloaded(response);
        },
        kMaxBytes);
}

void HalvoBannerButton::onDownloaded(const eng::HttpResponse& response) {
    if (!response.ok) return showScenePicture(eng::escapeForLog(response.error));
    const auto size = eng::readPngSize(response.body);
    if (!size) return showScenePicture("not a PNG picture");
    // The size comes from the header, so an oversized picture is refused before decoding: 2048 x
    // 2048 passes, 2049 x 10 does not.
    if (size->width > kMaxSide || size->height > kMaxSide)
        return showScenePicture("picture too large: " + std::to_string(size->width) + " x " +
                                std::to_string(size->height));
    if (!rawImage_) return;
    // A fresh key per download: the renderer keeps decoded pictures by key.
    const std::string key =
        std::string(kPicturePath) + "#" + std::to_string(++gameState(*this).bannerDownloads);
    // Decoded away from the main loop; the picture shows a frame or more later.
    engine().decodePicture(key, response.body,
                           [this, alive = alive_, key, body = response.body, size = *size](bool decoded) {
                               if (*alive) onDecoded(decoded, key, body, size);
                           });
}

void HalvoBannerButton::onDecoded(bool decoded, const std::string& key, const std::string& body,
                                  eng::PngSize size) {
    if (!decoded) return showScenePicture("picture does not decode");
    // onDownloaded starts decoding only when rawImage_ is set, hence no null test here.
    rawImage_->setBytes(key, body);
    object().setSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    // The downloaded picture carries its own lettering.
    if (eng::Object* label = object().find("Label")) label->setActive(false);
    rawImage_->setEnabled(true);
}

void HalvoBannerButton::showScenePicture(const std::string& why) {
    engine().log().info("Studio banner: " + why);
    if (rawImage_) rawImage_->setEnabled(true);
}

void HalvoBannerButton::onHalvoBannerButton() {
    // The image stays disabled until the download has succeeded or failed, so earlier taps do
    // nothing.
    if (!rawImage_ || !rawImage_->enabled()) return;
    openSettingAddress(engine(), LinkSetting::kDeveloperPage);
}

}  // namespace game
