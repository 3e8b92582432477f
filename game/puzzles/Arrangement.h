// An arrangement puzzle: pieces stand in places, a first tap picks up the piece at a place and
// a second tap exchanges it with the piece at another place. Some pieces are found items: until
// the item is used up here, its piece is an empty space (drawn clear) that the selected item is
// set into. The puzzle is solved when every piece is set and all stand at their places of the
// solution, once the puzzle's clue is known.
//
// How to add a puzzle of this kind: give it a row in assets/puzzles.json (its name, the event
// that records it solved, its clue hint flag or 0); give GameState an in-memory array for
// where each piece stands and name it in Arrangement.cpp (`arrangementState`), with its start
// value in GameState::initWithoutSavedGame. The screen's template puts an "Arrangement" on its
// root with "m_Puzzle" (the table name), "m_State" (the array's name), "m_Solution" (the place
// of each piece), "m_PieceItems" (each piece's item name from the table's items, "" for a
// piece that is there from the start), "m_PieceObj" (one picture object per piece),
// "m_PiecePictures" (per piece the picture name that the place number completes:
// "screens/hat_cap_" shows "screens/hat_cap_3" at place 3), "m_PlaceObj" (the places' tap
// buttons, calling "OnButton1", "OnButton2", ...), "m_LockImageObj" and optionally
// "m_HideWhenSolvedObj". A picked-up piece is shown either by "m_MarkerObj" moved onto its
// place or, without a marker, by lifting the piece's picture to "m_UpPos".
// "m_PutBackChecks" says whether putting a piece back where it was checks the solution again
// (it does where a clue may have come in meanwhile). Pictures: one per piece and place, the
// lock's two. Texts: the puzzle's hint and answer pages of the table's hint number.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/puzzles/PuzzleFeedback.h"

namespace eng {
class Image;
}

namespace game {

struct Puzzle;

class Arrangement final : public eng::Behaviour<Arrangement> {
public:
    static constexpr const char* kTypeName = "Arrangement";
    static constexpr int kPieces = 5;
    /// How long the solve is seen on its own screen before the opened view replaces it.
    static constexpr float kSolvedViewDelay = 1.0f;
    using Places = std::array<int, kPieces>;

    static void handlers(eng::HandlerTable<Arrangement>& t);
    void reflect(eng::Reflector& r) override;

    /// A tap on place `place` (0-based), as the place buttons' "OnButton1" .. "OnButton5" do.
    void tap(int place);

    std::string puzzle_;
    std::string state_;
    std::vector<int> solution_;
    std::vector<std::string> pieceItems_;
    std::vector<eng::ObjectRef> pieceObjects_;
    std::vector<std::string> piecePictures_;
    std::vector<eng::ObjectRef> placeObjects_;
    std::vector<eng::ObjectRef> hideWhenSolved_;
    eng::ObjectRef lockImage_;
    eng::ObjectRef marker_;
    eng::Vec3 upPos_{0, 100, 0};
    bool putBackChecks_ = false;
    bool hasFirstTap_ = false;
    int firstTapButtonNo_ = 0;

protected:
    void start() override;

private:
    bool configure();
    bool solved() const;
    bool isPlaced(int piece) const;
    int pieceAt(int place) const;
    bool setSelectedPieceInto(int here);
    void exchange(int a, int b);
    void pickUp(int place);
    void putDown();
    void drawPieces();
    void setAlpha(int piece, float alpha);
    void checkSolution();
    bool allPlaced() const;
    void openSolvedView();
    eng::Object* pieceObject(int piece) const;

    const Puzzle* row_ = nullptr;
    Places* places_ = nullptr;
    std::array<int, kPieces> items_{};
    std::array<eng::Image*, kPieces> images_{};
    bool wasComplete_ = false;  // every piece was in at the last check
    bool showsSolvedView_ = false;
    PuzzleFeedback feedback_;
};

}  // namespace game
