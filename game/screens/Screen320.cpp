/*
 * Ties the SequenceLock on the same object to the ghosts: showGhosts works out whether all of them
 * stand in the picture, and the lock's latch and ready check follow that flag.
 */
#include "game/screens/Screen320.h"

#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/puzzles/SequenceLock.h"

namespace game {

void Screen320::start() {
    if (eng::Object* b = button321_.get()) b->setActive(false);
    showGhosts();
    SequenceLock* lock = object().get<SequenceLock>();
    if (!lock) return;
    if (eng::Object* latch = lock->lockImage()) latch->setActive(allGhostsShown_);
    // Reads the flag when the lock asks, not a copy taken now.
    lock->setReadyCheck([this] { return allGhostsShown_; });
    lock->onOpened([this] {
        if (eng::Object* b = button321_.get()) b->setActive(true);
    });
}

void Screen320::showGhosts() {
    eng::ObjectRef* images[] = {&image320c_, &image320d_, &image320e_, &image320f_, &image320g_, &image320h_};
    allGhostsShown_ = true;
    for (std::size_t k = 0; k < Const::Event::kGhosts.size(); ++k) {
        bool found = gameState(*this).eventInfo.at(static_cast<std::size_t>(Const::Event::kGhosts[k])) ==
                     Const::EventInfo::kOn;
        eng::Object* o = images[k]->get();
        if (o) o->setActive(found);
        // A found ghost whose object is unset still turns the flag false.
        allGhostsShown_ = allGhostsShown_ && o && o->activeSelf();
    }
}

}  // namespace game
