#include "game/screens/SecondPumpkin.h"

#include "engine/scene/Graphics.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Scene.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"

namespace game::SecondPumpkin {

namespace {
bool eventOn(const GameState& state, int e) {
    return state.eventInfo.at(static_cast<std::size_t>(e)) == Const::EventInfo::kOn;
}
}  // namespace

bool canCut(const GameState& state) {
    using namespace Const;
    return !eventOn(state, Event::kSecondPumpkinGhost) &&
           state.itemInfo.at(static_cast<std::size_t>(Item::kScissors)) == ItemInfo::kSelectItem;
}

void recordCut(eng::Scene& scene, const GameState& state) {
    using namespace Const;
    scene.sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(Event::kSecondPumpkinGhost));
    scene.sendToTag("Screen300", msg::SetObakeImage);
    // the scissors cut two ribbons: pumpkin 1's on wall 2 and this one
    if (eventOn(state, Event::kPumpkinGhost) && eventOn(state, Event::kSecondPumpkinGhost))
        scene.sendToTag("GameController", msg::DeleteItem, eng::MessageArg(Item::kScissors));
    scene.sendToTag("AudioMixerController", msg::PlayCutScissorsSound);
}

eng::SequenceHandle riseGhost(eng::Object& ghost, eng::Scene& scene, eng::Vec3 from,
                              const std::function<eng::TweenHandle(eng::Object&)>& rise,
                              const std::function<eng::TweenHandle(eng::Object&)>& flee) {
    ghost.setActive(true);
    ghost.setLocalPosition(from);
    ghost.setLocalScale({0.2f, 0.2f, 0.2f});
    eng::Image* image = ghost.get<eng::Image>();
    if (!image) return {};
    image->setColor({1, 1, 1, 0});
    return eng::sequenceFor(ghost)
        .append(eng::fadeTo(*image, 1, 1))
        .join(eng::scaleTo(ghost, {1, 1, 1}, 1))
        .join(rise(ghost))
        .appendCallback([&scene] { scene.sendToTag("AudioMixerController", msg::PlayObakeVoiceSound); })
        .append(flee(ghost));
}

}  // namespace game::SecondPumpkin
