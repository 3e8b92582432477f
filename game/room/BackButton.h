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
        t.on("OnBackButton", &BackButton::OnBackButton);
        t.on("HideButton", &BackButton::HideButton).on("UnHideButton", &BackButton::UnHideButton);
    }
    void reflect(eng::Reflector& r) override;

    void OnBackButton();
    void HideButton();
    void UnHideButton();

    bool m_UseEvent = false;
    int m_TagName = 0;  // PanelWallTag
    int m_ScreenNo = 0;
    int m_EventNo = 0;
    int m_EventScreenNo = 0;

protected:
    void start() override;

private:
    eng::Image* background_ = nullptr;
    eng::Image* picture_ = nullptr;
};

}  // namespace game
