// Our studio's banner: its picture is downloaded from our server when the banner is created;
// the scene's own picture stands in when the download fails. A tap opens our developer page.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/PngHeader.h"
#include "engine/scene/Component.h"

namespace eng {
class RawImage;
struct HttpResponse;
}  // namespace eng

namespace game {

class HalvoBannerButton final : public eng::Behaviour<HalvoBannerButton> {
public:
    static constexpr const char* kTypeName = "HalvoBannerButton";
    static constexpr const char* kPicturePath = "escape/halvo_banner.png";
    // Refused before decoding: bigger files, and pictures larger than this on either side.
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr unsigned kMaxSide = 2048;

    static void handlers(eng::HandlerTable<HalvoBannerButton>& t) {
        t.on("OnHalvoBannerButton", &HalvoBannerButton::onHalvoBannerButton);
    }

    void onHalvoBannerButton();

    eng::RawImage* rawImage_ = nullptr;

protected:
    void start() override;
    void onDestroy() override { *alive_ = false; }

private:
    void download();
    void onDownloaded(const eng::HttpResponse& response);
    void onDecoded(bool decoded, const std::string& key, const std::string& body, eng::PngSize size);
    void showScenePicture(const std::string& why);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
