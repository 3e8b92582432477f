// Goes back from a screen to a configured one, or to another once an event is on.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class Image;
}

namespace game {

class BackButton final : public eng::Behaviour<BackButton> {
public:
    static constexpr const char* kTypeName = "BackButton";
    static void handlers(eng::HandlerTable<BackButton>& t) {
        t.on("OnBackButton", &BackButton::onBackButton);
        t.on("HideButton", &BackButton::hideButton).on("UnHideButton", &BackButton::showButton);
    }
    void reflect(eng::Reflector& r) override;

    void onBackButton();
    void hideButton();
    void showButton();

    bool useEvent_ = false;
    int tagName_ = 0;  // PanelWallTag
    int screenNo_ = 0;
    int eventNo_ = 0;
    int eventScreenNo_ = 0;

protected:
    void start() override;

private:
    eng::Image* background_ = nullptr;
    eng::Image* picture_ = nullptr;
};

}  // namespace game
