/*
 * Runs a puzzle in which pieces trade places by two taps, and pieces still missing are set in from
 * the selected inventory item. places_ points into the game state and maps piece to place, so
 * pieceAt() searches it backwards. start() must have found the table row, the state array and the
 * items before taps count. From there tap() works through exchange(), pickUp() and putDown() and
 * ends in checkSolution(), which saves the solved event once the pieces are all in and in order.
 */
#include "game/puzzles/Arrangement.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "engine/scene/Graphics.h"
#include "engine/scene/Object.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"
#include "game/core/Messages.h"
#include "game/core/PuzzleTable.h"
#include "game/room/PanelWall.h"

namespace game {

namespace {

/// The in-memory arrays of GameState that hold where each piece of an arrangement stands.
Arrangement::Places* arrangementState(GameState& state, const std::string& name) {
    if (name == "hatStatus") return &state.hatStatus;
    if (name == "crystalStatus") return &state.crystalStatus;
    return nullptr;
}

// Buttons count from 1 and places from 0, so "OnButton1" taps place 0; the template calls itself
// with N - 1 until N is 1.
template <int N>
void onPlace(eng::HandlerTable<Arrangement>& t) {
    t.onCall("OnButton" + std::to_string(N),
             [](Arrangement& self, const eng::MessageArg&) { self.tap(N - 1); });
    if constexpr (N > 1) onPlace<N - 1>(t);
}

}  // namespace

void Arrangement::handlers(eng::HandlerTable<Arrangement>& t) {
    onPlace<kPieces>(t);
}

void Arrangement::reflect(eng::Reflector& r) {
    r.field("m_Puzzle", puzzle_);
    r.field("m_State", state_);
    r.field("m_Solution", solution_);
    r.field("m_PieceItems", pieceItems_);
    r.field("m_PieceObj", pieceObjects_);
    r.field("m_PiecePictures", piecePictures_);
    r.field("m_PlaceObj", placeObjects_);
    r.field("m_HideWhenSolvedObj", hideWhenSolved_);
    r.field("m_LockImageObj", lockImage_);
    r.field("m_MarkerObj", marker_);
    r.field("m_UpPos", upPos_);
    r.field("m_PutBackChecks", putBackChecks_);
    r.field("m_ShowsSolvedView", showsSolvedView_);
    r.field("m_OnFirstTap", hasFirstTap_);
    r.field("m_FirstTapButtonNo", firstTapButtonNo_);
}

bool Arrangement::configure() {
    eng::Log& log = engine().log();
    const std::string where = "Arrangement on " + object().name() + ": ";
    row_ = puzzleTable(*this).named(puzzle_);
    if (!row_ || row_->event < 0) {
        log.error(where + "no puzzle \"" + puzzle_ + "\" with an event in the puzzle table");
        return false;
    }
    places_ = arrangementState(gameState(*this), state_);
    if (!places_) {
        log.error(where + "no arrangement state \"" + state_ + "\"");
        return false;
    }
    if (solution_.size() != kPieces || pieceItems_.size() > kPieces) {
        log.error(where + "the solution needs " + std::to_string(kPieces) +
                  " places and at most as many items");
        return false;
    }
    // -1 marks a piece without an item, which counts as placed from the start; a list shorter than
    // kPieces leaves the remaining pieces that way.
    items_.fill(-1);
    for (std::size_t k = 0; k < pieceItems_.size(); ++k) {
        if (pieceItems_[k].empty()) continue;
        items_[k] = puzzleTable(*this).itemNumber(pieceItems_[k]);
        if (items_[k] < 0) {
            log.error(where + "\"" + pieceItems_[k] + "\" is no item");
            return false;
        }
    }
    return true;
}

void Arrangement::start() {
    if (!configure()) {
        // configure() may fail after it has set row_, and tap() ignores taps only while it is
        // null.
        row_ = nullptr;
        return;
    }
    for (int k = 0; k < kPieces; ++k)
        if (eng::Object* o = pieceObject(k)) images_[static_cast<std::size_t>(k)] = o->get<eng::Image>();
    drawPieces();
    for (int k = 0; k < kPieces; ++k)
        if (!isPlaced(k)) setAlpha(k, 0);
    if (eng::Object* marker = marker_.get()) marker->setActive(false);
    for (eng::ObjectRef& ref : hideWhenSolved_)
        if (eng::Object* o = ref.get()) o->setActive(true);
    hasFirstTap_ = false;
    // A puzzle already complete on arrival does not buzz for its next wrong order.
    wasComplete_ = allPlaced();
}

eng::Object* Arrangement::pieceObject(int piece) const {
    auto k = static_cast<std::size_t>(piece);
    return piece >= 0 && k < pieceObjects_.size() ? pieceObjects_[k].get() : nullptr;
}

bool Arrangement::solved() const {
    return gameState(*this).eventInfo.at(static_cast<std::size_t>(row_->event)) == Const::EventInfo::kOn;
}

// A piece is in once its item's state is kDeleteItem, so placement is remembered by the inventory
// rather than here.
bool Arrangement::isPlaced(int piece) const {
    int item = items_[static_cast<std::size_t>(piece)];
    return item < 0 ||
           gameState(*this).itemInfo.at(static_cast<std::size_t>(item)) == Const::ItemInfo::kDeleteItem;
}

// Gives -1 when no piece has this place; exchange() then does nothing.
int Arrangement::pieceAt(int place) const {
    for (int k = 0; k < kPieces; ++k)
        if ((*places_)[static_cast<std::size_t>(k)] == place) return k;
    return -1;
}

// The first tap picks up and the second swaps: with piece 1 at place 0 and piece 4 at place 2,
// taps on 0 and 2 leave piece 1 at 2 and piece 4 at 0. On an empty space, a selected item is tried
// first.
void Arrangement::tap(int place) {
    if (!row_ || solved()) return;
    const int here = pieceAt(place);
    if (here >= 0 && !isPlaced(here)) {
        if (setSelectedPieceInto(here)) return;
        // An empty space can be a picked-up piece's partner but cannot be picked up.
        if (!hasFirstTap_) return;
    }
    scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
    if (!hasFirstTap_) return pickUp(place);
    hasFirstTap_ = false;
    const bool putBack = place == firstTapButtonNo_;
    if (!putBack) exchange(here, pieceAt(firstTapButtonNo_));
    putDown();
    // Tapping the same place twice changes no order, so it is checked only where putBackChecks_
    // asks for it.
    if (!putBack || putBackChecks_) checkSolution();
}

/// Sets the first piece whose item is selected into the empty space where piece `here` stands
/// clear; false when no piece's item is selected.
bool Arrangement::setSelectedPieceInto(int here) {
    GameState& state = gameState(*this);
    for (int k = 0; k < kPieces; ++k) {
        int item = items_[static_cast<std::size_t>(k)];
        if (item < 0 || state.itemInfo.at(static_cast<std::size_t>(item)) != Const::ItemInfo::kSelectItem)
            continue;
        // A missing piece has a place too: the swap sends it to where k stood, so no two pieces
        // come to share a place.
        if (here != k) exchange(here, k);
        scene().sendToTag("AudioMixerController", msg::PlayButtonTapSound);
        setAlpha(k, 1);
        // Sent before checkSolution(), whose allPlaced() reads the item's state.
        scene().sendToTag("GameController", msg::DeleteItem, eng::MessageArg(item));
        // A piece picked up earlier is put down, since this tap was not its partner.
        hasFirstTap_ = false;
        putDown();
        checkSolution();
        return true;
    }
    return false;
}

void Arrangement::exchange(int a, int b) {
    if (a < 0 || b < 0) return;
    std::swap((*places_)[static_cast<std::size_t>(a)], (*places_)[static_cast<std::size_t>(b)]);
    drawPieces();
}

void Arrangement::pickUp(int place) {
    hasFirstTap_ = true;
    firstTapButtonNo_ = place;
    // With a marker the piece stays still and the marker moves to the place; without one the piece
    // itself moves to upPos_.
    if (eng::Object* marker = marker_.get()) {
        marker->setActive(true);
        auto k = static_cast<std::size_t>(place);
        if (eng::Object* spot = k < placeObjects_.size() ? placeObjects_[k].get() : nullptr)
            marker->setLocalPosition(spot->localPosition());
        return;
    }
    if (eng::Object* o = pieceObject(pieceAt(place))) o->setLocalPosition(upPos_);
}

void Arrangement::putDown() {
    if (eng::Object* marker = marker_.get()) {
        marker->setActive(false);
        return;
    }
    // The pieces are all reset, not just the lifted one, so their resting local position must be
    // zero.
    for (int k = 0; k < kPieces; ++k)
        if (eng::Object* o = pieceObject(k)) o->setLocalPosition({0, 0, 0});
}

void Arrangement::drawPieces() {
    for (int k = 0; k < kPieces; ++k) {
        auto i = static_cast<std::size_t>(k);
        if (!images_[i] || i >= piecePictures_.size()) continue;
        // A piece has a picture for each place: a prefix "p_" at place 3 asks for "p_3".
        images_[i]->setPicture(piecePictures_[i] + std::to_string((*places_)[i]));
    }
}

void Arrangement::setAlpha(int piece, float alpha) {
    if (eng::Image* image = images_[static_cast<std::size_t>(piece)]) image->setColor({1, 1, 1, alpha});
}

// What the solve opened is shown at once, rather than only after the player left and came back.
void Arrangement::openSolvedView() {
    // The table's wall number is one higher than the index panelWallTagName() takes.
    scene().sendToTag(panelWallTagName(row_->wall - 1), msg::OnScreenButton,
                      eng::MessageArg(row_->solvedScreen));
}

bool Arrangement::allPlaced() const {
    for (int k = 0; k < kPieces; ++k)
        if (!isPlaced(k)) return false;
    return true;
}

// Answers once the last piece is in: wrong buzzes (once, not at every later swap), the right
// order before its clue was seen says "not yet", the right one opens.
void Arrangement::checkSolution() {
    if (!allPlaced()) return;
    // Read before the flag is set, so completedNow is true only in the check that first finds the
    // pieces all in.
    const bool completedNow = !wasComplete_;
    wasComplete_ = true;
    bool right = true;
    for (int k = 0; k < kPieces; ++k)
        if ((*places_)[static_cast<std::size_t>(k)] != solution_[static_cast<std::size_t>(k)]) right = false;
    const GameState& state = gameState(*this);
    // A clueHint of 0 means that no clue has to be seen first.
    if (right && row_->clueHint != 0 &&
        state.hintInfo.at(static_cast<std::size_t>(row_->clueHint)) == Const::HintInfo::kOff)
        return PuzzleFeedback::notYet(*this, Notice::NotYet);
    if (!right) {
        if (completedNow) feedback_.wrongTry(*this, lockImage_.get());
        return;
    }
    if (eng::Object* lock = lockImage_.get()) lock->sendMessage(msg::UnlockKey);
    feedback_.solved(*this, lockImage_.get());
    if (showsSolvedView_ && row_->solvedScreen > 0) after(kSolvedViewDelay, [this] { openSolvedView(); });
    // Taps are ignored once this event's state is kOn, which solved() reads.
    scene().sendToTag("GameController", msg::SaveEventInfo, eng::MessageArg(row_->event));
    for (eng::ObjectRef& ref : hideWhenSolved_)
        if (eng::Object* o = ref.get()) o->setActive(false);
}

}  // namespace game
