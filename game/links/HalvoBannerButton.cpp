#include "game/links/HalvoBannerButton.h"

#include <cstdint>

#include "engine/net/PngHeader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/links/LinkAddresses.h"

namespace game {

void HalvoBannerButton::start() {
    rawImage = object().get<eng::RawImage>();
    if (rawImage) rawImage->setEnabled(false);
    Download();
}

void HalvoBannerButton::Download() {
    const std::string url = serverAddress(engine(), kPicturePath);
    if (url.empty()) return ShowScenePicture("no web address for the banner");
    engine().http().getImage(
        url,
        [this, alive = alive_](const eng::HttpResponse& response) {
            if (*alive) OnDownloaded(response);
        },
        kMaxBytes);
}

void HalvoBannerButton::OnDownloaded(const eng::HttpResponse& response) {
    if (!response.ok) return ShowScenePicture(response.error);
    const auto size = eng::readPngSize(response.body);
    if (!size) return ShowScenePicture("not a PNG picture");
    if (size->width > kMaxSide || size->height > kMaxSide)
        return ShowScenePicture("picture too large: " + std::to_string(size->width) + " x " +
                                std::to_string(size->height));
    if (!rawImage) return;
    // A fresh key per download: the renderer keeps decoded pictures by key.
    static std::uint64_t downloads = 0;
    const std::string key = std::string(kPicturePath) + "#" + std::to_string(++downloads);
    // Decoded away from the main loop; the picture shows a frame or more later.
    engine().decodePicture(key, response.body,
                           [this, alive = alive_, key, body = response.body, size = *size](bool decoded) {
                               if (*alive) OnDecoded(decoded, key, body, size);
                           });
}

void HalvoBannerButton::OnDecoded(bool decoded, const std::string& key, const std::string& body,
                                  eng::PngSize size) {
    if (!decoded) return ShowScenePicture("picture does not decode");
    rawImage->setBytes(key, body);
    object().setSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    // The downloaded picture carries its own lettering.
    if (eng::Object* label = object().find("Label")) label->setActive(false);
    rawImage->setEnabled(true);
}

void HalvoBannerButton::ShowScenePicture(const std::string& why) {
    engine().log().info("Studio banner: " + why);
    if (rawImage) rawImage->setEnabled(true);
}

void HalvoBannerButton::OnHalvoBannerButton() {
    if (!rawImage || !rawImage->enabled()) return;
    openSettingAddress(engine(), LinkSetting::DEVELOPER_PAGE);
}

}  // namespace game
