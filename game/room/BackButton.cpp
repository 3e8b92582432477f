/*
 * Picks the screen a back tap leads to and passes its number to the wall named by tagName_, which
 * does the actual opening. At start it also moves itself into the row under the pictures, if the
 * layout has one.
 */
#include "game/room/BackButton.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/display/RoomLayout.h"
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
    background_ = object().get<eng::Image>();
    if (eng::Object* image = object().find("Image")) picture_ = image->get<eng::Image>();
    // Where the room has a row under its pictures the button goes there, leaving the row's
    // ends to the turn arrows.
    const RoomLayout& layout = roomLayout(*this);
    if (layout.backRow <= 0) return;
    // Counted from a wall's centre, this is the middle of the row: half the wall's height down to
    // its edge, then half the row.
    object().setLocalPosition({0, -(RoomLayout::kWallHeight + layout.backRow) / 2, 0});
    eng::Vec2 size = object().size();
    // Only ever narrows: with a limit of 200, a width of 300 becomes 200 and 150 stays.
    object().setSize({std::min(size.x, layout.backButtonWidth), size.y});
}

void BackButton::onBackButton() {
    const char* wall = panelWallTagName(tagName_);
    // eventNo_ is looked up only when useEvent_ is set.
    bool eventOn = useEvent_ &&
                   gameState(*this).eventInfo.at(static_cast<std::size_t>(eventNo_)) == Const::EventInfo::kOn;
    int target = eventOn ? eventScreenNo_ : screenNo_;
    // 0 stands for no target, so the tap gives neither sound nor message.
    if (target == 0) return;
    scene().sendToTag("AudioMixerController", msg::PlaySystemButtonTapSound);
    scene().sendToTag(wall, msg::OnScreenButton, eng::MessageArg(target));
}

void BackButton::hideButton() {
    if (background_) background_->setEnabled(false);
    if (picture_) picture_->setEnabled(false);
}

void BackButton::showButton() {
    if (background_) background_->setEnabled(true);
    if (picture_) picture_->setEnabled(true);
}

}  // namespace game
