/*
 * Runs the fixed sequence by which a wall changes its screen: close the old one, let the subclass
 * react, route the number, build the template, follow up. Subclasses supply only the routing and
 * the two hooks, and share the state lookups here. The room's current screen number lives in the
 * game state.
 */
#include "game/room/PanelWall.h"

#include "engine/scene/Engine.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/PuzzleTable.h"

namespace game {

const char* panelWallTagName(int tag) {
    static const char* names[] = {"PanelWall1", "PanelWall2", "PanelWall3", "PanelWall4", "PanelWall5"};
    return tag >= 0 && tag < 5 ? names[tag] : "";
}

void PanelWall::reflect(eng::Reflector& r) {
    r.field("m_CanvasParent", canvasParent_);
}

std::string PanelWall::templateName(int n) {
    return "screens/" + std::to_string(n);
}

bool PanelWall::isCurrent() const {
    return gameState(*this).panelWallNo == Const::Wall::positionOf(wallNumber());
}

bool PanelWall::eventOn(int event) const {
    return gameState(*this).eventInfo.at(static_cast<std::size_t>(event)) == Const::EventInfo::kOn;
}

// Walls count from 1 and the table from 0: wall 2 reads entry 1.
int PanelWall::baseScreen() const {
    return Const::Wall::kBaseScreen[static_cast<std::size_t>(wallNumber() - 1)];
}

bool PanelWall::openSolvedView(int& n) const {
    const Puzzle* puzzle = puzzleTable(*this).withSolvedView(n);
    // A puzzle of another wall is refused, so a wall never opens its neighbour's screen this way.
    if (!puzzle || puzzle->wall != wallNumber()) return false;
    if (eventOn(puzzle->event)) n = puzzle->solvedScreen;
    return true;
}

bool PanelWall::hintOn(int hint) const {
    return gameState(*this).hintInfo.at(static_cast<std::size_t>(hint)) == Const::HintInfo::kOn;
}

void PanelWall::resetForGameStart() {
    onScreenButton(baseScreen());
}

void PanelWall::clearScreen() {
    if (eng::Object* parent = canvasParent_.get())
        for (eng::Object* child : parent->children()) scene().destroy(child);
}

void PanelWall::onScreenButton(int n) {
    GameState& state = gameState(*this);
    clearScreen();
    // Must come before nowScreenNo changes, as a subclass may read there which screen was left.
    leaving();
    if (isCurrent()) state.nowScreenNo = n;
    int chosen = n;
    // For a refused number the old screen is already closed, and nothing is built in its place.
    if (!route(chosen)) return;
    if (chosen != n) state.nowScreenNo = chosen;
    build(chosen);
    followUp(n, chosen);
}

eng::Object* PanelWall::build(int n) {
    eng::Object* parent = canvasParent_.get();
    if (!parent) return nullptr;
    return scene().instantiate(templateName(n), parent, {0, 0, 0});
}

}  // namespace game
