// The hint board: picks the hint for the first unsolved step of the game from the saved
// progress and shows that hint's template.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

struct GameState;
class PuzzleTable;

class HintBoard final : public eng::Behaviour<HintBoard> {
public:
    static constexpr const char* kTypeName = "HintBoard";
    static constexpr int kHintCount = 29;
    static void handlers(eng::HandlerTable<HintBoard>& t) {
        t.on("OnCloseButton", &HintBoard::onCloseButton);
    }
    void reflect(eng::Reflector& r) override;

    /// Hint template names by hint number; an empty name leaves the board empty.
    std::vector<std::string> hintTemplates_ = std::vector<std::string>(kHintCount);
    eng::ObjectRef closeImage_;

    void onCloseButton();

    int hintNumber() const { return hintNo_; }
    /// The hint for the game state by the puzzles' order of play (0 when nothing is left).
    static int chooseHintNumber(const GameState& state, const PuzzleTable& puzzles);

protected:
    void awake() override;

private:
    int hintNo_ = 0;
};

}  // namespace game
