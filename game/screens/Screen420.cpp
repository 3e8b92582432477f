#include "game/screens/Screen420.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;

namespace {

bool eventOn(int e) {
    return AC::eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::ON;
}

void show(const eng::ObjectRef& ref, bool shown) {
    if (eng::Object* o = ref.get()) o->setActive(shown);
}

}  // namespace

void Screen420::start() {
    bool open = AC::nishiCurtainOpen == Const::Curtain::OPEN;
    show(m_Image420aObj, open);
    show(m_Image420bObj, eventOn(Const::Event::SHIKAKE9));
    show(m_Image420cObj, false);
    show(m_Image420dObj, false);
    if (eventOn(Const::Event::SHIKAKE13)) showCutRibbon();
    show(m_ObakeImageObj, false);
}

void Screen420::showCutRibbon() {
    bool open = AC::nishiCurtainOpen == Const::Curtain::OPEN;
    show(m_Image420cObj, !open);
    show(m_Image420dObj, open);
}

void Screen420::OnPumpkinButton() {
    using namespace Const;
    if (eventOn(Event::SHIKAKE13) ||
        AC::itemInfo.at(static_cast<std::size_t>(Item::HASAMI)) != ItemInfo::SELECT_ITEM)
        return;
    showCutRibbon();
    scene().sendToTag("GameController", "SaveEventInfo", eng::MessageArg(Event::SHIKAKE13));
    scene().sendToTag("Screen300", "SetObakeImage");
    scene().sendToTag("Screen460", "OpenPumpkin");
    // the scissors cut two ribbons: pumpkin 1's on wall 2 and this one
    if (eventOn(Event::SHIKAKE12) && eventOn(Event::SHIKAKE13))
        scene().sendToTag("GameController", "DeleteItem", eng::MessageArg(Item::HASAMI));
    scene().sendToTag("AudioMixerController", "PlayCutScissorsSound");
    if (eng::Object* ghost = m_ObakeImageObj.get()) riseGhost(*ghost);
}

void Screen420::riseGhost(eng::Object& ghost) {
    ghost.setActive(true);
    ghost.setLocalPosition({-202, -33, 0});
    ghost.setLocalScale({0.2f, 0.2f, 0.2f});
    eng::Image* image = ghost.get<eng::Image>();
    if (!image) return;
    image->setColor({1, 1, 1, 0});
    rise_ = eng::sequenceFor(ghost)
                .append(eng::fadeTo(*image, 1, 1))
                .join(eng::scaleTo(ghost, {1, 1, 1}, 1))
                .join(eng::moveY(ghost, 110, 1))
                .appendCallback([this] { scene().sendToTag("AudioMixerController", "PlayObakeVoiceSound"); })
                .append(eng::moveX(ghost, 500, 0.5f));
}

}  // namespace game
