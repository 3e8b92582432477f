#include "game/room/BackButton.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/room/PanelWall.h"

namespace game {

void BackButton::reflect(eng::Reflector& r) {
    r.field("m_UseEvent", useEvent_);
    r.field("m_TagName", tagName_);
    r.field("m_ScreenNo", screenNo_);
    r.field("m_EventNo", eventNo_);
    r.field("m_EventScreenNo", eventScreenNo_);
}

void BackButton::start() {
    GameState& state = gameState(*this);
    background_ = object().get<eng::Image>();
    if (eng::Object* image = object().find("Image")) picture_ = image->get<eng::Image>();
    // On tall phones the button row gets a dark bar of its own, drawn under the button.
    if (eng::Object* bar = object().find("BG")) bar->setActive(state.onAspect919);
    if (state.onAspect919) {
        object().setLocalPosition({0, -370, 0});
        if (background_) background_->setColor(eng::Color::from8(60, 60, 60));
    }
}

void BackButton::onBackButton() {
    const char* wall = panelWallTagName(tagName_);
    bool eventOn = useEvent_ &&
                   gameState(*this).eventInfo.at(static_cast<std::size_t>(eventNo_)) == Const::EventInfo::kOn;
    int target = eventOn ? eventScreenNo_ : screenNo_;
    if (target == 0) return;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag(wall, msg::OnScreenButton, eng::MessageArg(target));
}

void BackButton::hideButton() {
    // On tall phones the dark bar behind the buttons stays while a board is open.
    if (background_ && !gameState(*this).onAspect919) background_->setEnabled(false);
    if (picture_) picture_->setEnabled(false);
}

void BackButton::showButton() {
    if (background_) background_->setEnabled(true);
    if (picture_) picture_->setEnabled(true);
}

}  // namespace game
