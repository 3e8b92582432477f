// The top bar's album button: opens the photo album over whatever is shown.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class AlbumButton final : public eng::Behaviour<AlbumButton> {
public:
    static constexpr const char* kTypeName = "AlbumButton";
    static void handlers(eng::HandlerTable<AlbumButton>& t) {
        t.on("OnAlbumButton", &AlbumButton::onAlbumButton);
    }
    void reflect(eng::Reflector& r) override { r.field("m_ImageObj", image_); }

    eng::ObjectRef image_;

    void onAlbumButton();

private:
    bool tapBusy_ = false;
};

}  // namespace game
