/*
 * Shows one notice at a time, picked by index from the key list, and hides it after shownFor_
 * seconds. The strip starts hidden.
 */
#include "game/ui/NoticeLine.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"

namespace game {

void NoticeLine::handlers(eng::HandlerTable<NoticeLine>& t) {
    t.on("ShowNotice", &NoticeLine::show);
}

void NoticeLine::start() {
    if (eng::Object* strip = strip_.get()) strip->setActive(false);
}

void NoticeLine::show(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= keys_.size()) {
        engine().log().error("NoticeLine: no text for notice " + std::to_string(index));
        return;
    }
    eng::Object* strip = strip_.get();
    eng::Object* message = message_.get();
    auto* text = message ? message->get<eng::Text>() : nullptr;
    // Leaves before shownKey_ changes, so the key never names a notice that could not be drawn.
    if (!strip || !text) return;
    shownKey_ = keys_[static_cast<std::size_t>(index)];
    text->setKey(shownKey_);
    strip->setActive(true);
    // Drops the previous notice's timer, which would cut this one short: with 2.2 seconds each, a
    // notice at 2.0 stays until 4.2, not 2.2.
    hideLater_.cancel();
    hideLater_ = after(shownFor_, [this] { hide(); });
}

void NoticeLine::hide() {
    shownKey_.clear();
    if (eng::Object* strip = strip_.get()) strip->setActive(false);
}

}  // namespace game
